#include "settings/ppsave.h"

#include "settings/dialogids.h"
#include "settings/pagelayout.h"
#include "toolkit/dialogtemplate.h"
#include "toolkit/helpviewer.h"

namespace {

const DialogItem SaveItems[] = {
    {.Kind = CtlRadio,
     .Id = Idc::SaveAllRadio,
     .Text = QT_TRANSLATE_NOOP("CPPSave", "途中経過の答えも保存する"),
     .Row = 0,
     .Style = StyleGroup},
    {.Kind = CtlRadio,
     .Id = Idc::SaveCompletedRadio,
     .Text = QT_TRANSLATE_NOOP("CPPSave", "完成した答えだけ保存する"),
     .Row = 1},
    {.Kind = CtlRadio,
     .Id = Idc::TimeTrialRadio,
     .Text = QT_TRANSLATE_NOOP("CPPSave", "ﾀｲﾑﾄﾗｲｱﾙ ﾓｰﾄﾞ （答えは保存しない）"),
     .Row = 2},
    {.Kind = CtlCheck,
     .Id = Idc::AutoSaveCheck,
     .Text = QT_TRANSLATE_NOOP("CPPSave", "完成時に自動保存する"),
     .Row = 3,
     .Style = StyleGroup},
    {.Kind = CtlCheck,
     .Id = Idc::AskSaveCheck,
     .Text = QT_TRANSLATE_NOOP("CPPSave", "終了時に保存の確認をする"),
     .Row = 4},
    {.Kind = CtlCheck,
     .Id = Idc::AutoPauseCheck,
     .Text = QT_TRANSLATE_NOOP("CPPSave", "ｳｨﾝﾄﾞｳを離れたら時計を一時停止する"),
     .Row = 5},
    {.Kind = CtlCheck,
     .Id = Idc::ReopenLastCheck,
     .Text = QT_TRANSLATE_NOOP("CPPSave", "起動時に前回の問題集を開く"),
     .Row = 6},
};
const DialogTemplate SavePage{QT_TRANSLATE_NOOP("CPPSave", "保存"), SaveItems, "CPPSave"};

} // namespace

CPPSave::CPPSave(QWidget *parent)
    : CPropertyPage(SavePage, parent)
{
    KeepControlsAtTop(this);
    SetHasHelp(true);
}

void CPPSave::OnHelp()
{
    OpenHelp(QStringLiteral("settings.html"), QStringLiteral("save"), this);
}

void CPPSave::DoDataExchange(CDataExchange &dx)
{
    DDX_Radio(dx, Idc::SaveAllRadio, m_nSaveMode);
    DDX_Check(dx, Idc::AutoSaveCheck, m_bAutoSave);
    DDX_Check(dx, Idc::AskSaveCheck, m_bAskSave);
    DDX_Check(dx, Idc::AutoPauseCheck, m_bAutoPause);
    DDX_Check(dx, Idc::ReopenLastCheck, m_bReopenLast);
}
