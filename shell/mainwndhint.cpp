// Hints and the check of the entries: the board window finds and marks, the main window asks the
// time-trial question and tells the result whole in the hint pane and in short in the status bar.

#include "shell/mainwnd.h"

#include "board/solvwnd.h"
#include "resources/commandids.h"
#include "resources/resourceids.h"
#include "resources/steptexts.h"
#include "settings/settings.h"
#include "shell/hintpane.h"
#include "toolkit/statusbar.h"

#include <QLabel>

#include <algorithm>

namespace {

const char *const AssistQuestion = QT_TRANSLATE_NOOP(
    "CMainWnd", "ヒントや答え合わせを使うと、この面の記録は残りません。\nよろしいですか？");

} // namespace

void CMainWnd::AddHintCommands()
{
    const auto solvingBoard = [this](CCmdUI &state) {
        state.Enable(EditMode == Mode::Solving && Board->GetMap() &&
                     !Board->GetMap()->IsComplete());
    };
    AddCommand(Cmd::Hint, [this] { HintCommand(); });
    AddUpdate(Cmd::Hint, solvingBoard);
    AddCommand(Cmd::CheckEntries, [this] { CheckEntriesCommand(); });
    AddUpdate(Cmd::CheckEntries, solvingBoard);
}

// Both show what the solution holds: a protected collection asks for its password first, as
// 自動で解く does.
void CMainWnd::HintCommand()
{
    auto *board = qobject_cast<CSolvWnd *>(Board);
    if (!board || !board->GetMap() || !CheckEditPassword() || !ConfirmAssist())
        return;
    const QString text = board->HintStep();
    ShowAssistText(text);
    ShowHintPane(text);
}

void CMainWnd::CheckEntriesCommand()
{
    auto *board = qobject_cast<CSolvWnd *>(Board);
    if (!board || !board->GetMap() || !CheckEditPassword() || !ConfirmAssist())
        return;
    const QString text = board->MarkMistakes();
    ShowAssistText(text);
    PlaceHintPane();
    HintPane->ShowHint(tr("答え合わせ"), text);
}

// In time trial a board solved with help is not recorded; the player is asked once per board.
bool CMainWnd::ConfirmAssist()
{
    if (SaveMode() != TimeTrial || PlayClock.WasAssisted())
        return true;
    if (ShowMessage(tr(AssistQuestion), MsgIcon::Exclamation, MsgButtons::OKCancel) != IDOK)
        return false;
    PlayClock.MarkAssisted();
    return true;
}

// The text stays in the status bar, as the idle text, until the next move or board; what does
// not fit the pane is cut with an ellipsis and stands whole in the pane's tooltip. The pane keeps
// its width, so the window never changes size for a text.
void CMainWnd::ShowAssistText(const QString &text)
{
    QLabel *pane = StatusBar()->Pane(0);
    const int room = pane->contentsRect().width() - 2 * pane->margin();
    const QString shown = pane->fontMetrics().elidedText(text, Qt::ElideRight, room);
    StatusBar()->SetIdleText(text.isEmpty() ? Strings.Get(Res::IdleText) : shown);
    StatusBar()->ShowPrompt(QString());
    pane->setToolTip(text);
}

// The hint whole, while it is shown: a step with its heading and the links of its chain, or what
// the hint found instead of a step.
void CMainWnd::ShowHintPane(const QString &message)
{
    const auto *board = qobject_cast<const CSolvWnd *>(Board);
    const SolvingStep *step = board ? &board->GetShownStep() : nullptr;
    if (step && step->IsFound()) {
        PlaceHintPane();
        HintPane->ShowHint(StepHeading(*step), StepDetails(*step));
    } else if (!message.isEmpty()) {
        PlaceHintPane();
        HintPane->ShowHint(QString(), message);
    } else {
        HintPane->Clear();
    }
}

// Below the board or beside it, whichever leaves the board bigger: beside it in a window wider
// than high, where the board has room to spare on its sides.
void CMainWnd::PlaceHintPane()
{
    using Side = CHintPane::Side;
    QSize room = Board->size();
    if (HintPane->isVisible()) {
        if (HintPane->GetSide() == Side::Beside)
            room.rwidth() += HintPane->width();
        else
            room.rheight() += HintPane->height();
    }
    const int besideBoard = std::min(room.width() - HintPane->Depth(Side::Beside), room.height());
    const int belowBoard = std::min(room.width(), room.height() - HintPane->Depth(Side::Below));
    const Side side = besideBoard > belowBoard ? Side::Beside : Side::Below;
    const Qt::DockWidgetArea area =
        side == Side::Beside ? Qt::RightDockWidgetArea : Qt::BottomDockWidgetArea;
    if (side == HintPane->GetSide() && dockWidgetArea(HintPane) == area)
        return;
    addDockWidget(area, HintPane);
    HintPane->SetSide(side);
}

void CMainWnd::ClearAssistText()
{
    if (HintPane)
        HintPane->Clear();
    if (StatusBar()->IdleText() == Strings.Get(Res::IdleText))
        return;
    StatusBar()->SetIdleText(Strings.Get(Res::IdleText));
    StatusBar()->ShowPrompt(QString());
    StatusBar()->Pane(0)->setToolTip(QString());
}

// A window made wider or narrower may want a shown pane on the other side of the board.
void CMainWnd::resizeEvent(QResizeEvent *event)
{
    CFrameWnd::resizeEvent(event);
    if (HintPane && HintPane->isVisible())
        PlaceHintPane();
}
