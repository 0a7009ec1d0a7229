#include "settings/ppassist.h"

#include "settings/dialogids.h"
#include "settings/pagelayout.h"
#include "toolkit/dialogtemplate.h"
#include "toolkit/helpviewer.h"

namespace {

const DialogItem AssistItems[] = {
    {.Kind = CtlCheck,
     .Id = Idc::ShowDuplicateCheck,
     .Text = QT_TRANSLATE_NOOP("CPPAssist", "重複した数字の表示"),
     .Row = 0},
    {.Kind = CtlCheck,
     .Id = Idc::ShowDeadEndCheck,
     .Text = QT_TRANSLATE_NOOP("CPPAssist", "行き詰まりの表示"),
     .Row = 1},
    {.Kind = CtlCheck,
     .Id = Idc::DisableIllegalCheck,
     .Text = QT_TRANSLATE_NOOP("CPPAssist", "不正な数字を選択不可にする"),
     .Row = 2},
    {.Kind = CtlCheck,
     .Id = Idc::DblClickNinthCheck,
     .Text = QT_TRANSLATE_NOOP("CPPAssist", "9個目の数字は DoubleClickで確定"),
     .Row = 3},
    {.Kind = CtlCheck,
     .Id = Idc::NoEmphasisDoneCheck,
     .Text = QT_TRANSLATE_NOOP("CPPAssist", "9個確定した数字は強調しない"),
     .Row = 4},
    {.Kind = CtlCheck,
     .Id = Idc::ErasePeerNotesCheck,
     .Text = QT_TRANSLATE_NOOP("CPPAssist", "確定した数字を同じ行・列・ワクのメモから消す"),
     .Row = 5},
};
const DialogTemplate AssistPage{QT_TRANSLATE_NOOP("CPPAssist", "解答補助"), AssistItems,
                                "CPPAssist"};

} // namespace

CPPAssist::CPPAssist(QWidget *parent)
    : CPropertyPage(AssistPage, parent)
{
    KeepControlsAtTop(this);
    SetHasHelp(true);
}

void CPPAssist::OnHelp()
{
    OpenHelp(QStringLiteral("settings.html"), QStringLiteral("assist"), this);
}

void CPPAssist::DoDataExchange(CDataExchange &dx)
{
    DDX_Check(dx, Idc::ShowDuplicateCheck, m_bShowDuplicate);
    DDX_Check(dx, Idc::ShowDeadEndCheck, m_bShowDeadEnd);
    DDX_Check(dx, Idc::DisableIllegalCheck, m_bDisableIllegal);
    DDX_Check(dx, Idc::DblClickNinthCheck, m_bDblClickNinth);
    DDX_Check(dx, Idc::NoEmphasisDoneCheck, m_bNoEmphasisDone);
    DDX_Check(dx, Idc::ErasePeerNotesCheck, m_bErasePeerNotes);
}
