#include "toolkit/toolbar.h"

#include "toolkit/cmdtarget.h"
#include "toolkit/menus.h"
#include "toolkit/stringtable.h"

#include <QAction>
#include <QPixmap>

CToolBar::CToolBar(QWidget *parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(ButtonWidth, ButtonHeight));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void CToolBar::LoadToolBar(std::span<const int> buttons, const QImage &strip,
                           const CStringTable &strings, CCmdTarget &owner)
{
    clear();
    int picture = 0;
    for (const int id : buttons) {
        if (id == ToolSeparator) {
            addSeparator();
            continue;
        }
        // Text stands in when the strip has no picture for the button.
        auto *action = new QAction(strings.Tip(id), this);
        const QRect cell(picture++ * ButtonWidth, 0, ButtonWidth, ButtonHeight);
        if (strip.rect().contains(cell))
            action->setIcon(QPixmap::fromImage(strip.copy(cell)));
        SetCommandId(action, id);
        action->setToolTip(strings.Tip(id));
        action->setStatusTip(strings.Prompt(id));
        connect(action, &QAction::triggered, this, [&owner, id] { owner.ExecuteCommand(id); });
        addAction(action);
    }
}

void CToolBar::UpdateButtons(CCmdTarget &owner)
{
    for (QAction *action : actions()) {
        if (const int id = CommandId(action))
            ApplyCommandState(*action, owner.QueryCommand(id));
    }
}
