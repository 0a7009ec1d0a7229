// Hints and the check of the entries: the board window finds and marks, the main window asks the
// time-trial question and tells the result in the status bar.

#include "shell/mainwnd.h"

#include "board/solvwnd.h"
#include "resources/commandids.h"
#include "resources/resourceids.h"
#include "settings/settings.h"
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
    ShowAssistText(board->HintStep());
}

void CMainWnd::CheckEntriesCommand()
{
    auto *board = qobject_cast<CSolvWnd *>(Board);
    if (!board || !board->GetMap() || !CheckEditPassword() || !ConfirmAssist())
        return;
    ShowAssistText(board->MarkMistakes());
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

// The text stays in the status bar, as the idle text, until the next move or board. Pane 0
// widens for it, up to two thirds of the window; what does not fit is in the pane's tooltip.
void CMainWnd::ShowAssistText(const QString &text)
{
    StatusBar()->SetIdleText(text.isEmpty() ? Strings.Get(Res::IdleText) : text);
    StatusBar()->ShowPrompt(QString());
    QLabel *pane = StatusBar()->Pane(0);
    pane->setToolTip(text);
    const int wanted =
        pane->fontMetrics().horizontalAdvance(text) + 2 * pane->fontMetrics().averageCharWidth();
    pane->setFixedWidth(
        std::clamp(wanted, PromptPaneWidth, std::max(PromptPaneWidth, 2 * width() / 3)));
}

void CMainWnd::ClearAssistText()
{
    if (StatusBar()->IdleText() == Strings.Get(Res::IdleText))
        return;
    StatusBar()->SetIdleText(Strings.Get(Res::IdleText));
    StatusBar()->ShowPrompt(QString());
    StatusBar()->Pane(0)->setToolTip(QString());
    StatusBar()->Pane(0)->setFixedWidth(PromptPaneWidth);
}
