// The editor's status pane: whether the givens written so far make a puzzle with one solution.

#include "shell/mainwnd.h"

#include "board/editwnd.h"
#include "model/grading.h"
#include "shell/puzzleverdict.h"
#include "toolkit/statusbar.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <optional>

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

QString solutionsText(int solutions)
{
    switch (solutions) {
    case 0:
        return QStringLiteral("解なし");
    case 1:
        return QStringLiteral("唯一解");
    default:
        return QStringLiteral("解が複数");
    }
}

// The level follows "唯一解" once it is known.
QString puzzleStatusText(int solutions, const std::optional<CPuzzleVerdict::Grades> &grades)
{
    QString text = solutionsText(solutions);
    if (solutions == 1 && grades)
        text += QStringLiteral(" ") + levelName(grades->Level);
    return text;
}

} // namespace

int CMainWnd::WidestPuzzleStatus(const QFontMetrics &metrics)
{
    int widest = 0;
    for (const int level : {LevelForced, LevelAutoSolve, LevelBeyondAutoSolve}) {
        const QString text = puzzleStatusText(1, CPuzzleVerdict::Grades{level, 0});
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return std::max({widest, metrics.horizontalAdvance(solutionsText(0)),
                     metrics.horizontalAdvance(solutionsText(2))});
}

void CMainWnd::UpdatePuzzleStatus()
{
    CStatusBar *status = StatusBar();
    if (!status || !status->Pane(PuzzleStatusPane))
        return;
    auto *editor = EditMode == 1 ? qobject_cast<CEditWnd *>(Board) : nullptr;
    status->Pane(PuzzleStatusPane)->setVisible(editor != nullptr);
    if (!editor || !editor->GetMap()) {
        status->SetPaneText(PuzzleStatusPane, QString());
        return;
    }
    const int solutions = editor->GetSolutionCount();
    std::optional<CPuzzleVerdict::Grades> grades;
    if (solutions == 1)
        grades = Verdict->GradesOf(*editor->GetMap());
    status->SetPaneText(PuzzleStatusPane, puzzleStatusText(solutions, grades));
}
