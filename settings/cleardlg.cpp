#include "settings/cleardlg.h"

#include "settings/dialogids.h"
#include "toolkit/dialogtemplate.h"

namespace {

const DialogItem ClearItems[] = {
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CClearDlg", "名前を入力してください"), .Row = 0},
    {.Kind = CtlEdit, .Id = Idc::Name, .Row = 1, .Width = 181},
    {.Kind = CtlDefButton,
     .Id = IDOK,
     .Text = QT_TRANSLATE_NOOP("CClearDlg", "OK"),
     .Row = 1,
     .Column = 1,
     .Width = 50},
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
