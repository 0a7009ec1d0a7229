#include "settings/cleardlg.h"

#include "settings/dialogids.h"
#include "toolkit/dialogtemplate.h"

namespace {

const DialogItem ClearItems[] = {
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CClearDlg", "名前を入力してください"), .row = 0},
    {.kind = CtlEdit, .id = Idc::Name, .row = 1, .width = 181},
    {.kind = CtlDefButton,
     .id = IDOK,
     .text = QT_TRANSLATE_NOOP("CClearDlg", "OK"),
     .row = 1,
     .column = 1,
     .width = 50},
};
const DialogTemplate ClearDialog{QT_TRANSLATE_NOOP("CClearDlg", "クリア !!!"), ClearItems,
                                 "CClearDlg"};

} // namespace

CClearDlg::CClearDlg(QWidget *parent)
    : CDialog(ClearDialog, parent)
{}

void CClearDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_Text(dx, Idc::Name, m_strName);
    // The flag is spent by the first exchange, so the caption changes once, when the dialog opens.
    if (m_bNewRecord) {
        setWindowTitle(tr("記録更新 !!!"));
        m_bNewRecord = false;
    }
}
