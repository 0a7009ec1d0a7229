// The editor's status pane: whether the givens written so far make a puzzle with one solution.

#include "shell/mainwnd.h"

#include "board/editwnd.h"
#include "model/grading.h"
#include "toolkit/statusbar.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

QString levelName(int level)
{
    switch (level) {
    case LevelForced:
        return QStringLiteral("初級");
    case LevelAutoSolve:
        return QStringLiteral("中級");
    case LevelBeyondAutoSolve:
        return QStringLiteral("上級");
    default:
        return {};
    }
}

QString puzzleStatusText(const PuzzleGrade &grade)
{
    switch (grade.Solutions) {
    case 0:
        return QStringLiteral("解なし");
    case 1:
        return QStringLiteral("唯一解 ") + levelName(grade.Level);
    default:
        return QStringLiteral("解が複数");
    }
}

} // namespace

int CMainWnd::WidestPuzzleStatus(const QFontMetrics &metrics)
{
    int widest = 0;
    for (const PuzzleGrade grade : {PuzzleGrade{0, LevelNotUnique}, PuzzleGrade{2, LevelNotUnique},
                                    PuzzleGrade{1, LevelForced}, PuzzleGrade{1, LevelAutoSolve},
                                    PuzzleGrade{1, LevelBeyondAutoSolve}})
        widest = std::max(widest, metrics.horizontalAdvance(puzzleStatusText(grade)));
    return widest;
}

void CMainWnd::UpdatePuzzleStatus()
{
    CStatusBar *status = StatusBar();
    if (!status || !status->Pane(PuzzleStatusPane))
        return;
    auto *editor = EditMode == 1 ? qobject_cast<CEditWnd *>(Board) : nullptr;
    status->Pane(PuzzleStatusPane)->setVisible(editor != nullptr);
    const bool shown = editor && editor->GetMap();
    status->SetPaneText(PuzzleStatusPane, shown ? puzzleStatusText(editor->GetGrade()) : QString());
}
