#include "settings/cleardlg.h"

#include "settings/dialogids.h"
#include "toolkit/dialogtemplate.h"

namespace {

const DialogItem ClearItems[] = {
    {.kind = CtlStatic, .text = "名前を入力してください", .row = 0},
    {.kind = CtlEdit, .id = Idc::Name, .row = 1, .width = 181},
    {.kind = CtlDefButton, .id = IDOK, .text = "OK", .row = 1, .column = 1, .width = 50},
};
const DialogTemplate ClearDialog{"クリア !!!", ClearItems};

} // namespace

CClearDlg::CClearDlg(QWidget *parent)
    : CDialog(ClearDialog, parent)
{}

void CClearDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_Text(dx, Idc::Name, m_strName);
    // The flag is spent by the first exchange, so the caption changes once, when the dialog opens.
    if (m_bNewRecord) {
        setWindowTitle(QStringLiteral("記録更新 !!!"));
        m_bNewRecord = false;
    }
}
