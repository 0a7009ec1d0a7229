// The editor's status pane: whether the givens written so far make a puzzle with one solution.

#include "shell/mainwnd.h"

#include "board/editwnd.h"
#include "model/solvers/grading.h"
#include "model/solvers/solvingstep.h"
#include "resources/steptexts.h"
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
        return CMainWnd::tr("初級");
    case LevelAutoSolve:
        return CMainWnd::tr("中級");
    case LevelBeyondAutoSolve:
        return CMainWnd::tr("上級");
    default:
        return {};
    }
}

// The level and the grade follow "唯一解" once they are known; the grade's technique, which can be
// long, is left to the tooltip.
QString puzzleStatusText(int solutions, const std::optional<CPuzzleVerdict::Grades> &grades)
{
    QString text = SolutionStateText(solutions);
    if (solutions != 1 || !grades)
        return text;
    text += QStringLiteral(" ") + levelName(grades->Level);
    if (grades->Grade > 0)
        text += CMainWnd::tr(" · 難易度%1").arg(grades->Grade);
    return text;
}

QString puzzleStatusTip(int solutions, const std::optional<CPuzzleVerdict::Grades> &grades)
{
    if (solutions != 1 || !grades || grades->Grade <= 0)
        return {};
    return CMainWnd::tr("難易度 %1").arg(GradeText(grades->Grade));
}

} // namespace

int CMainWnd::WidestPuzzleStatus(const QFontMetrics &metrics)
{
    int widest = std::max(metrics.horizontalAdvance(SolutionStateText(0)),
                          metrics.horizontalAdvance(SolutionStateText(2)));
    for (const int level : {LevelForced, LevelAutoSolve, LevelBeyondAutoSolve}) {
        const QString text = puzzleStatusText(1, CPuzzleVerdict::Grades{level, TechniqueSearch});
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest;
}

void CMainWnd::UpdatePuzzleStatus()
{
    CStatusBar *status = StatusBar();
    if (!status || !status->Pane(PuzzleStatusPane))
        return;
    auto *editor = EditMode == Mode::Editing ? qobject_cast<CEditWnd *>(Board) : nullptr;
    status->Pane(PuzzleStatusPane)->setVisible(editor != nullptr);
    if (!editor || !editor->GetMap()) {
        status->SetPaneText(PuzzleStatusPane, QString());
        status->Pane(PuzzleStatusPane)->setToolTip(QString());
        return;
    }
    const int solutions = editor->GetSolutionCount();
    std::optional<CPuzzleVerdict::Grades> grades;
    if (solutions == 1)
        grades = Verdict->GradesOf(*editor->GetMap());
    status->SetPaneText(PuzzleStatusPane, puzzleStatusText(solutions, grades));
    status->Pane(PuzzleStatusPane)->setToolTip(puzzleStatusTip(solutions, grades));
}
