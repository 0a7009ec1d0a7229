#include "shell/aboutdlg.h"

#include "toolkit/dialogtemplate.h"

#include "kelroversion.h"

#include <QLabel>

namespace {

constexpr int VersionLine = 100;

const DialogItem AboutItems[] = {
    {.kind = CtlIcon, .rowSpan = 3},
    //: %1 the version of the program.
    {.kind = CtlStatic,
     .id = VersionLine,
     .text = QT_TRANSLATE_NOOP("CAboutDlg", "ケルロ  Version %1"),
     .column = 1},
    {.kind = CtlStatic,
     .text = QT_TRANSLATE_NOOP("CAboutDlg", "ナンバープレースの問題集を解いて作るパズルゲーム"),
     .row = 1,
     .column = 1},
    {.kind = CtlStatic,
     .text = QT_TRANSLATE_NOOP("CAboutDlg", "Linux 版 (Qt 6)"),
     .row = 2,
     .column = 1},
    {.kind = CtlDefButton,
     .id = IDOK,
     .text = QT_TRANSLATE_NOOP("CAboutDlg", "OK"),
     .column = 2,
     .style = StyleGroup,
     .width = 50},
};

const DialogTemplate AboutDialog{QT_TRANSLATE_NOOP("CAboutDlg", "ケルロについて"), AboutItems,
                                 "CAboutDlg"};

} // namespace

CAboutDlg::CAboutDlg(QWidget *parent)
    : CDialog(AboutDialog, parent)
{
    if (auto *version = Control<QLabel>(VersionLine))
        version->setText(version->text().arg(QStringLiteral(KELRO_VERSION)));
}
