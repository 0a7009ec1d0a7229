#include "model/solvers/puzzlebatch.h"

#include "model/random.h"

#include <algorithm>

std::uint64_t BoardSeed(std::uint64_t runSeed, int index)
{
    // The index-th step of the sequence: neighbouring indexes give unrelated seeds.
    std::uint64_t state = runSeed + SplitMix64Gamma * static_cast<std::uint64_t>(index);
    return SplitMix64(state);
}

int DefaultPuzzleThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(cores), 1, 4);
}

CPuzzleBatch::CPuzzleBatch(const PuzzleRequest &request, int threads)
    : Request(request)
    , Boards(static_cast<std::size_t>(std::max(request.Count, 0)))
{
    const int workers = std::clamp(threads, 1, std::max(request.Count, 1));
    Running = workers;
    // Made here: a generator takes its first seed from the game's generator, which is not
    // shared between threads.
    for (int i = 0; i < workers; ++i) {
        auto made = std::make_unique<CPuzzleGenerator>();
        made->SetSymmetry(Request.Symmetry);
        made->SetRatingRange(Request.RatingLow, Request.RatingHigh);
        made->SetCancelFlag(&Stop);
        Generators.push_back(std::move(made));
    }
    for (const auto &generator : Generators)
        Workers.emplace_back(&CPuzzleBatch::Work, this, generator.get());
}

CPuzzleBatch::~CPuzzleBatch()
{
    Cancel();
    Wait();
}

void CPuzzleBatch::Cancel()
{
    Stop = true;
}

void CPuzzleBatch::Wait()
{
    for (std::thread &worker : Workers) {
        if (worker.joinable())
            worker.join();
    }
}

void CPuzzleBatch::Work(CPuzzleGenerator *generator)
{
    for (int index = NextIndex++; index < Request.Count && !Stop; index = NextIndex++) {
        generator->Seed(BoardSeed(Request.Seed, index));
        auto map = std::make_unique<CKelroMap>();
        if (!generator->Generate(Request.Level, *map)) {
            if (!generator->WasCancelled()) {
                Failure = true;
                Stop = true;
            }
            break;
        }
        {
            const std::lock_guard<std::mutex> guard(BoardsLock);
            Boards[index] = {std::move(map), generator->AttemptsUsed()};
        }
        ++MadeCount;
    }
    --Running;
}

std::vector<CPuzzleBatch::Board> CPuzzleBatch::TakeBoards()
{
    Wait();
    const std::lock_guard<std::mutex> guard(BoardsLock);
    std::vector<Board> made;
    for (Board &board : Boards) {
        if (board.Map)
            made.push_back(std::move(board));
    }
    Boards.clear();
    return made;
}
