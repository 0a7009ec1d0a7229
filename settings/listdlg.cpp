#include "settings/listdlg.h"

#include "settings/dialogids.h"
#include "toolkit/dialogtemplate.h"
#include "toolkit/reportlist.h"

#include <QPushButton>

namespace {

const DialogItem ListItems[] = {
    {.kind = CtlReportList, .id = Idc::BoardList, .row = 0, .rowSpan = 3},
    {.kind = CtlButton,
     .id = Idc::SolveThis,
     .text = QT_TRANSLATE_NOOP("CListDlg", "この面を解く"),
     .row = 0,
     .column = 1},
    {.kind = CtlDefButton,
     .id = IDOK,
     .text = QT_TRANSLATE_NOOP("CListDlg", "閉じる"),
     .row = 1,
     .column = 1},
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
