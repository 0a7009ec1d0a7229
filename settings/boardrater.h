#pragma once

#include "model/solvers/grading.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CKelroMap;

// What the board lists and the editor's status pane show of a puzzle: its solutions, its level
// and its rating by the step engine's techniques.
struct BoardRating
{
    int Solutions = 0; // 0, 1, or 2 for "two or more"
    int Level = 0;     // a PuzzleLevel
    TechniqueRating Techniques;
};

// Rates the givens of boards off the user-interface thread: a hard board takes tens of
// milliseconds, more than a keystroke or a scrolled list may wait. Each Want says which boards
// are wanted now, most wanted first; a board no longer wanted is given up, also while it is being
// rated, and its result is never kept. Results are kept by givens, so a board rated once is not
// rated again while its givens stay.
class CBoardRater : public QObject
{
    Q_OBJECT

public:
    // The givens of a board, as the rater knows it.
    using Key = std::string;
    struct Job
    {
        Key Givens;
        std::shared_ptr<const CKelroMap> Puzzle; // the givens only
    };

    // At most threads boards are rated at once.
    explicit CBoardRater(int threads, QObject *parent = nullptr);
    // Gives up what is being rated; the workers finish on their own copies, unobserved.
    ~CBoardRater() override;

    // What a worker works out for the givens of a board; given up, meaning nothing, once cancel
    // holds true.
    static BoardRating Rate(const CKelroMap &puzzle, const std::atomic<bool> &cancel);

    static Key KeyOf(const CKelroMap &board);
    // A job for the givens of the board.
    static Job JobOf(const CKelroMap &board);

    // The rating of the givens, when known; nullptr while it is not.
    const BoardRating *Find(const Key &givens) const;
    // Replaces the boards wanted by these, already rated ones left out.
    void Want(std::vector<Job> jobs);
    bool IsBusy() const { return !Running.empty(); }

signals:
    // A board wanted has been rated.
    void Rated();

private:
    struct Work;
    void StartWaiting();
    void Finished(Work *work);

    const int Threads;
    std::vector<Job> Waiting; // most wanted first
    std::vector<std::unique_ptr<Work>> Running;
    std::unordered_map<Key, BoardRating> Done;
};
