// The editor's status pane: whether the givens written so far make a puzzle with one solution.

#include "shell/mainwnd.h"

#include "board/editwnd.h"
#include "model/solvers/grading.h"
#include "model/solvers/solvingstep.h"
#include "resources/steptexts.h"
#include "settings/boardrater.h"
#include "toolkit/statusbar.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <vector>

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

// The level and the rating follow "唯一解" once they are known; the hardest technique, which can
// be long, is left to the tooltip.
QString puzzleStatusText(int solutions, const BoardRating *rating)
{
    QString text = SolutionStateText(solutions);
    if (solutions != 1 || !rating)
        return text;
    text += QStringLiteral(" ") + levelName(rating->Level);
    const TechniqueRating &techniques = rating->Techniques;
    if (techniques.Grade == TechniqueSearch)
        text += CMainWnd::tr(" · %1", "after the level: the rating of a board that needs search")
                    .arg(RatingText(techniques));
    else if (techniques.Rating > 0)
        text += CMainWnd::tr(" · 難易度 %1").arg(RatingText(techniques));
    return text;
}

QString puzzleStatusTip(int solutions, const BoardRating *rating)
{
    if (solutions != 1 || !rating || rating->Techniques.Rating <= 0)
        return {};
    //: %1 the rating, %2 the hardest technique it comes from.
    return CMainWnd::tr("難易度 %1 %2")
        .arg(RatingText(rating->Techniques), HardestText(rating->Techniques));
}

} // namespace

int CMainWnd::WidestPuzzleStatus(const QFontMetrics &metrics)
{
    int widest = std::max(metrics.horizontalAdvance(SolutionStateText(0)),
                          metrics.horizontalAdvance(SolutionStateText(2)));
    // The widest rating has two digits before its point.
    const TechniqueRating widestRatings[] = {{TechniqueSearch, 0, PatternNone},
                                             {TechniqueDynamicChain, 119, PatternNone}};
    for (const int level : {LevelForced, LevelAutoSolve, LevelBeyondAutoSolve}) {
        for (const TechniqueRating &techniques : widestRatings) {
            const BoardRating rating{1, level, techniques};
            widest = std::max(widest, metrics.horizontalAdvance(puzzleStatusText(1, &rating)));
        }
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
        PuzzleRater->Want({});
        status->SetPaneText(PuzzleStatusPane, QString());
        status->Pane(PuzzleStatusPane)->setToolTip(QString());
        return;
    }
    const int solutions = editor->GetSolutionCount();
    // Only the givens as they stand are wanted: an older rating still running is given up.
    const BoardRating *rating =
        solutions == 1 ? PuzzleRater->Find(CBoardRater::KeyOf(*editor->GetMap())) : nullptr;
    std::vector<CBoardRater::Job> wanted;
    if (solutions == 1 && !rating)
        wanted.push_back(CBoardRater::JobOf(*editor->GetMap()));
    PuzzleRater->Want(std::move(wanted));
    status->SetPaneText(PuzzleStatusPane, puzzleStatusText(solutions, rating));
    status->Pane(PuzzleStatusPane)->setToolTip(puzzleStatusTip(solutions, rating));
}
