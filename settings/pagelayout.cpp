#include "settings/pagelayout.h"

#include <QGridLayout>
#include <QWidget>

void KeepControlsAtTop(QWidget *root)
{
    if (auto *grid = qobject_cast<QGridLayout *>(root ? root->layout() : nullptr))
        grid->setRowStretch(grid->rowCount(), 1);
}
