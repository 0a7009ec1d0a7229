#include "settings/ppsave.h"

#include "settings/dialogids.h"
#include "settings/pagelayout.h"
#include "toolkit/dialogtemplate.h"
#include "toolkit/helpviewer.h"

namespace {

const DialogItem SaveItems[] = {
    {.kind = CtlRadio,
     .id = Idc::SaveAllRadio,
     .text = QT_TRANSLATE_NOOP("CPPSave", "途中経過の答えも保存する"),
     .row = 0,
     .style = StyleGroup},
    {.kind = CtlRadio,
     .id = Idc::SaveCompletedRadio,
     .text = QT_TRANSLATE_NOOP("CPPSave", "完成した答えだけ保存する"),
     .row = 1},
    {.kind = CtlRadio,
     .id = Idc::TimeTrialRadio,
     .text = QT_TRANSLATE_NOOP("CPPSave", "ﾀｲﾑﾄﾗｲｱﾙ ﾓｰﾄﾞ （答えは保存しない）"),
     .row = 2},
    {.kind = CtlCheck,
     .id = Idc::AutoSaveCheck,
     .text = QT_TRANSLATE_NOOP("CPPSave", "完成時に自動保存する"),
     .row = 3,
     .style = StyleGroup},
    {.kind = CtlCheck,
     .id = Idc::AskSaveCheck,
     .text = QT_TRANSLATE_NOOP("CPPSave", "終了時に保存の確認をする"),
     .row = 4},
    {.kind = CtlCheck,
     .id = Idc::AutoPauseCheck,
     .text = QT_TRANSLATE_NOOP("CPPSave", "ｳｨﾝﾄﾞｳを離れたら時計を一時停止する"),
     .row = 5},
    {.kind = CtlCheck,
     .id = Idc::ReopenLastCheck,
     .text = QT_TRANSLATE_NOOP("CPPSave", "起動時に前回の問題集を開く"),
     .row = 6},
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
