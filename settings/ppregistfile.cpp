#include "settings/ppregistfile.h"

#include "settings/dialogids.h"
#include "settings/pagelayout.h"
#include "settings/registerfiletype.h"
#include "toolkit/dialogtemplate.h"
#include "toolkit/helpviewer.h"

#include <QLabel>
#include <QPushButton>

namespace {

const DialogItem RegistItems[] = {
    {.kind = CtlIcon, .row = 0},
    {.kind = CtlButton,
     .id = Idc::RegistFile,
     .text = "kelro ファイルを関連付ける",
     .row = 0,
     .column = 1},
    {.kind = CtlStatic,
     .text = "ファイルを関連付けると，問題集を ｴｸｽﾌﾟﾛｰﾗ から直接開くことができるようになります。",
     .row = 1,
     .columnSpan = 2,
     .width = 180},
};
const DialogTemplate RegistPage{"関連付け", RegistItems};

} // namespace

CPPRegistFile::CPPRegistFile(QWidget *parent)
    : CPropertyPage(RegistPage, parent)
    , m_btnRegist(Control<QPushButton>(Idc::RegistFile))
{
    SetHasHelp(true);
    KeepControlsAtTop(this);
    for (QLabel *text : findChildren<QLabel *>()) {
        if (!text->text().isEmpty())
            text->setWordWrap(true);
    }
    // Failures are not reported: the association is a convenience.
    connect(m_btnRegist, &QPushButton::clicked, this, [] { RegisterFileType(); });
}

void CPPRegistFile::OnHelp()
{
    OpenHelp(QStringLiteral("settings.html"), QStringLiteral("regist"), this);
}
