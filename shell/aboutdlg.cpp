#include "shell/aboutdlg.h"

#include "toolkit/dialogtemplate.h"

#include "kelroversion.h"

#include <QLabel>

namespace {

constexpr int VersionLine = 100;

const DialogItem AboutItems[] = {
    {.Kind = CtlIcon, .RowSpan = 3},
    //: %1 the version of the program.
    {.Kind = CtlStatic,
     .Id = VersionLine,
     .Text = QT_TRANSLATE_NOOP("CAboutDlg", "ケルロ  Version %1"),
     .Column = 1},
    {.Kind = CtlStatic,
     .Text = QT_TRANSLATE_NOOP("CAboutDlg", "ナンバープレースの問題集を解いて作るパズルゲーム"),
     .Row = 1,
     .Column = 1},
    {.Kind = CtlStatic,
     .Text = QT_TRANSLATE_NOOP("CAboutDlg", "Linux 版 (Qt 6)"),
     .Row = 2,
     .Column = 1},
    {.Kind = CtlDefButton,
     .Id = IDOK,
     .Text = QT_TRANSLATE_NOOP("CAboutDlg", "OK"),
     .Column = 2,
     .Style = StyleGroup,
     .Width = 50},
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
