/*
 * Grades boards on worker threads and keeps the results by a string of their givens. Want sorts
 * the requests against what is done and running, StartWaiting fills free threads from the queue,
 * and Finished stores a result, frees the slot and starts the next. The queue, the running list
 * and the results are touched only on the rater's own thread, so they need no lock; a worker
 * shares just its puzzle and the atomic cancel flag.
 */
#include "settings/boardrater.h"

#include "model/boardgeometry.h"
#include "model/kelromap.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>

namespace {

// A list scrolled through a huge collection must not keep every rating it has shown.
constexpr std::size_t MaxKept = 100000;

} // namespace

BoardRating CBoardRater::Rate(const CKelroMap &puzzle, const std::atomic<bool> &cancel)
{
    BoardRating rating;
    const PuzzleGrade grade = GradePuzzle(puzzle);
    rating.Solutions = grade.Solutions;
    rating.Level = grade.Level;
    // Techniques stay at their default unless there is exactly one solution. The flag is read
    // again here because grading does not take it.
    if (grade.Solutions == 1 && !cancel.load())
        rating.Techniques = RateByTechniques(puzzle, cancel);
    return rating;
}

struct CBoardRater::Work
{
    Key Givens;
    // Shared with the worker, which may outlive the rater.
    std::shared_ptr<std::atomic<bool>> Cancel = std::make_shared<std::atomic<bool>>(false);
    // Owned by the rater as its child; deleted later, since it is done with inside its own signal.
    QFutureWatcher<BoardRating> *Watcher = nullptr;
};

CBoardRater::CBoardRater(int threads, QObject *parent)
    : QObject(parent)
    , Threads(std::max(threads, 1))
{}

CBoardRater::~CBoardRater()
{
    for (const std::unique_ptr<Work> &work : Running)
        work->Cancel->store(true);
}

CBoardRater::Key CBoardRater::KeyOf(const CKelroMap &board)
{
    Key givens(CellCount, '0');
    for (int cell = 0; cell < CellCount; ++cell) {
        // A number the player entered counts as empty, so the key holds while a board is being
        // solved: a given 7 in cell 2 alone yields "007" and then zeros.
        if (board.IsConst(cell) && board.GetNumber(cell) > 0)
            givens[std::size_t(cell)] = char('0' + board.GetNumber(cell));
    }
    return givens;
}

CBoardRater::Job CBoardRater::JobOf(const CKelroMap &board)
{
    // The copy is cleared, not the board, and later edits to the board cannot reach the worker.
    auto puzzle = std::make_shared<CKelroMap>(board);
    puzzle->ClearAnswers();
    return {KeyOf(board), std::move(puzzle)};
}

const BoardRating *CBoardRater::Find(const Key &givens) const
{
    const auto found = Done.find(givens);
    return found == Done.end() ? nullptr : &found->second;
}

void CBoardRater::Want(std::vector<Job> jobs)
{
    std::erase_if(jobs, [this](const Job &job) { return Done.contains(job.Givens); });
    for (const std::unique_ptr<Work> &work : Running) {
        const bool wanted = std::any_of(jobs.begin(), jobs.end(),
                                        [&](const Job &job) { return job.Givens == work->Givens; });
        if (!wanted)
            work->Cancel->store(true);
    }
    // A cancelled work does not count as running: its flag is never reset, so a board wanted again
    // must be queued afresh.
    std::erase_if(jobs, [this](const Job &job) {
        return std::any_of(Running.begin(), Running.end(), [&](const std::unique_ptr<Work> &work) {
            return !work->Cancel->load() && work->Givens == job.Givens;
        });
    });
    Waiting = std::move(jobs);
    StartWaiting();
}

// A given-up rating still holds its thread until its next step, so it counts until it ends.
void CBoardRater::StartWaiting()
{
    while (!Waiting.empty() && int(Running.size()) < Threads) {
        Job job = std::move(Waiting.front());
        Waiting.erase(Waiting.begin());
        auto work = std::make_unique<Work>();
        work->Givens = std::move(job.Givens);
        work->Watcher = new QFutureWatcher<BoardRating>(this);
        Work *started = work.get();
        connect(work->Watcher, &QFutureWatcher<BoardRating>::finished, this,
                [this, started] { Finished(started); });
        // Set after the connection, so that a quick finish is not missed. The lambda holds shared
        // pointers and not the rater.
        work->Watcher->setFuture(
            QtConcurrent::run([puzzle = std::move(job.Puzzle), cancel = work->Cancel] {
                return Rate(*puzzle, *cancel);
            }));
        Running.push_back(std::move(work));
    }
}

void CBoardRater::Finished(Work *work)
{
    const auto found =
        std::find_if(Running.begin(), Running.end(),
                     [work](const std::unique_ptr<Work> &w) { return w.get() == work; });
    if (found == Running.end())
        return;
    const std::unique_ptr<Work> done = std::move(*found);
    // Off the list before StartWaiting, which counts its size to find a free thread.
    Running.erase(found);
    done->Watcher->deleteLater();
    const bool wanted = !done->Cancel->load();
    if (wanted) {
        // Emptying the map ends the life of every pointer Find has returned.
        if (Done.size() >= MaxKept)
            Done.clear();
        Done[done->Givens] = done->Watcher->result();
    }
    StartWaiting();
    // Emitted last, when the state is settled, as a slot may call Want.
    if (wanted)
        emit Rated();
}
