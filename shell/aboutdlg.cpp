#include "shell/aboutdlg.h"

#include "toolkit/dialogtemplate.h"

#include "kelroversion.h"

namespace {

const DialogItem AboutItems[] = {
    {.kind = CtlIcon, .rowSpan = 3},
    {.kind = CtlStatic, .text = "ケルロ  Version " KELRO_VERSION, .column = 1},
    {.kind = CtlStatic,
     .text = "ナンバープレースの問題集を解いて作るパズルゲーム",
     .row = 1,
     .column = 1},
    {.kind = CtlStatic, .text = "Linux 版 (Qt 6)", .row = 2, .column = 1},
    {.kind = CtlDefButton, .id = IDOK, .text = "OK", .column = 2, .style = StyleGroup, .width = 50},
};

const DialogTemplate AboutDialog{"ケルロについて", AboutItems};

} // namespace

CAboutDlg::CAboutDlg(QWidget *parent)
    : CDialog(AboutDialog, parent)
{}
