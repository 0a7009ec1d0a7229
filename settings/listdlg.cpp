#include "settings/listdlg.h"

#include "settings/dialogids.h"
#include "toolkit/dialogtemplate.h"
#include "toolkit/reportlist.h"

#include <QPushButton>

namespace {

const DialogItem ListItems[] = {
    {.Kind = CtlReportList, .Id = Idc::BoardList, .Row = 0, .RowSpan = 3},
    {.Kind = CtlButton,
     .Id = Idc::SolveThis,
     .Text = QT_TRANSLATE_NOOP("CListDlg", "この面を解く"),
     .Row = 0,
     .Column = 1},
    {.Kind = CtlDefButton,
     .Id = IDOK,
     .Text = QT_TRANSLATE_NOOP("CListDlg", "閉じる"),
     .Row = 1,
     .Column = 1},
};
const DialogTemplate ListDialog{QT_TRANSLATE_NOOP("CListDlg", "問題の一覧"), ListItems, "CListDlg"};

} // namespace

CListDlg::CListDlg(QWidget *parent)
    : CBoardListDlg(ListDialog, parent)
{
    if (auto *solve = Control<QPushButton>(Idc::SolveThis))
        connect(solve, &QPushButton::clicked, this, &CListDlg::OnSolveThis);
}

void CListDlg::OnSolveThis()
{
    ChooseRow(m_list->GetFocusedItem());
}
