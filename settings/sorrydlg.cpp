#include "settings/sorrydlg.h"

#include "settings/dialogids.h"
#include "toolkit/dialogtemplate.h"

namespace {

constexpr int ValueWidth = 100;

const DialogItem SorryItems[] = {
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CSorryDlg", "今回の記録："), .row = 0},
    {.kind = CtlStatic, .id = Idc::ThisTime, .row = 0, .column = 1, .width = ValueWidth},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CSorryDlg", "前回の記録："), .row = 1},
    {.kind = CtlStatic, .id = Idc::LastTime, .row = 1, .column = 1, .width = ValueWidth},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CSorryDlg", "解いた人："), .row = 2},
    {.kind = CtlStatic, .id = Idc::LastSolver, .row = 2, .column = 1, .width = ValueWidth},
    {.kind = CtlDefButton,
     .id = IDOK,
     .text = QT_TRANSLATE_NOOP("CSorryDlg", "OK"),
     .row = 3,
     .column = 1,
     .width = 50},
};
const DialogTemplate SorryDialog{QT_TRANSLATE_NOOP("CSorryDlg", "残念でした"), SorryItems,
                                 "CSorryDlg"};

} // namespace

CSorryDlg::CSorryDlg(QWidget *parent)
    : CDialog(SorryDialog, parent)
{}

void CSorryDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_Text(dx, Idc::ThisTime, m_strThisTime);
    DDX_Text(dx, Idc::LastTime, m_strLastTime);
    DDX_Text(dx, Idc::LastSolver, m_strLastSolver);
}
