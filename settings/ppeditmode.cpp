#include "settings/ppeditmode.h"

#include "settings/dialogids.h"
#include "settings/pagelayout.h"
#include "toolkit/dialogtemplate.h"

namespace {

const DialogItem EditModeItems[] = {
    {.Kind = CtlCheck,
     .Id = Idc::ConfirmDeleteCheck,
     .Text = QT_TRANSLATE_NOOP("CPPEditMode", "面を削除するときは確認を求める"),
     .Row = 0},
    {.Kind = CtlCheck,
     .Id = Idc::DblClickEraseCheck,
     .Text = QT_TRANSLATE_NOOP("CPPEditMode", "数字を Double Clickで取消"),
     .Row = 1},
    {.Kind = CtlCheck,
     .Id = Idc::UseQuestionCheck,
     .Text = QT_TRANSLATE_NOOP("CPPEditMode", "「？」マークを使う"),
     .Row = 2},
    {.Kind = CtlCheck,
     .Id = Idc::CursorAdvanceCheck,
     .Text = QT_TRANSLATE_NOOP("CPPEditMode", "キーボードで数字を確定後，カーソルを移動"),
     .Row = 3},
};
const DialogTemplate EditModePage{QT_TRANSLATE_NOOP("CPPEditMode", "編集"), EditModeItems,
                                  "CPPEditMode"};

} // namespace

CPPEditMode::CPPEditMode(QWidget *parent)
    : CPropertyPage(EditModePage, parent)
{
    KeepControlsAtTop(this);
}

void CPPEditMode::DoDataExchange(CDataExchange &dx)
{
    DDX_Check(dx, Idc::ConfirmDeleteCheck, m_bConfirmDelete);
    DDX_Check(dx, Idc::DblClickEraseCheck, m_bDblClickErase);
    DDX_Check(dx, Idc::UseQuestionCheck, m_bUseQuestion);
    DDX_Check(dx, Idc::CursorAdvanceCheck, m_bCursorAdvance);
}
