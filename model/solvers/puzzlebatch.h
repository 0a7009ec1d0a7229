#pragma once

#include "model/kelromap.h"
#include "model/solvers/puzzlegenerator.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct PuzzleRequest
{
    int Level = 1;
    int Count = 10;
    PuzzleSymmetry Symmetry = PuzzleSymmetry::Point;
    std::uint64_t Seed = 0;
    // The rating range within the level, in tenths, both included; 0 for high takes any.
    int RatingLow = 0;
    int RatingHigh = 0;
};

// The seed of board index of a run: every board has its own, so a run gives the same boards
// whatever the number of threads and whichever board happens to be finished first.
std::uint64_t BoardSeed(std::uint64_t runSeed, int index);

// Threads worth starting for a run on this machine.
int DefaultPuzzleThreads();

// Makes the boards of a request on worker threads, each with its own generator. The owner
// watches Made and Done from its own thread and takes the boards once Done.
class CPuzzleBatch
{
public:
    CPuzzleBatch(const PuzzleRequest &request, int threads);
    // Cancels and waits for the workers.
    ~CPuzzleBatch();
    CPuzzleBatch(const CPuzzleBatch &) = delete;
    CPuzzleBatch &operator=(const CPuzzleBatch &) = delete;

    // The boards being made are given up; those finished are kept.
    void Cancel();
    void Wait();

    int Made() const { return MadeCount.load(); }
    bool Done() const { return Running.load() == 0; }
    // Whether some board was not found within the generator's budget.
    bool Failed() const { return Failure.load(); }

    // The finished boards in the order of the request, with the attempts each took. Only once
    // Done; the batch is empty afterwards.
    struct Board
    {
        std::unique_ptr<CKelroMap> Map;
        int Attempts = 0;
    };
    std::vector<Board> TakeBoards();

private:
    void Work(CPuzzleGenerator *generator);

    const PuzzleRequest Request;
    std::atomic<bool> Stop{false};
    std::atomic<bool> Failure{false};
    std::atomic<int> NextIndex{0};
    std::atomic<int> MadeCount{0};
    std::atomic<int> Running{0};
    std::mutex BoardsLock;
    std::vector<Board> Boards;
    std::vector<std::unique_ptr<CPuzzleGenerator>> Generators;
    std::vector<std::thread> Workers;
};
