#include "settings/sorrydlg.h"

#include "settings/dialogids.h"
#include "toolkit/dialogtemplate.h"

namespace {

constexpr int ValueWidth = 100;

const DialogItem SorryItems[] = {
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CSorryDlg", "今回の記録："), .Row = 0},
    {.Kind = CtlStatic, .Id = Idc::ThisTime, .Row = 0, .Column = 1, .Width = ValueWidth},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CSorryDlg", "前回の記録："), .Row = 1},
    {.Kind = CtlStatic, .Id = Idc::LastTime, .Row = 1, .Column = 1, .Width = ValueWidth},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CSorryDlg", "解いた人："), .Row = 2},
    {.Kind = CtlStatic, .Id = Idc::LastSolver, .Row = 2, .Column = 1, .Width = ValueWidth},
    {.Kind = CtlDefButton,
     .Id = IDOK,
     .Text = QT_TRANSLATE_NOOP("CSorryDlg", "OK"),
     .Row = 3,
     .Column = 1,
     .Width = 50},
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
