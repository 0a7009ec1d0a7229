// The step engine over public puzzles that the puzzle community rated with its standard rater
// (tests/data/se-rated.txt: hash, 81 digits and rating per line): every puzzle is finished by
// technique steps, every step keeps to the one solution, and the ratings agree with the file's
// as closely as the figures printed here say. The floors sit a little below what the engine
// reaches, so that a change for the worse fails.
#include "model/solvers/exactsolver.h"
#include "model/solvers/stepsolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct RatedPuzzle
{
    std::string Digits;
    int Rating = 0; // tenths, from the file
};

std::vector<RatedPuzzle> readRatedPuzzles()
{
    std::vector<RatedPuzzle> puzzles;
    std::ifstream in(KELRO_TEST_DATA_DIR "/se-rated.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string hash;
        RatedPuzzle puzzle;
        double rating = 0;
        fields >> hash >> puzzle.Digits >> rating;
        puzzle.Rating = static_cast<int>(std::lround(rating * 10));
        puzzles.push_back(puzzle);
    }
    return puzzles;
}

// What the engine made of one puzzle.
struct Outcome
{
    int Rating = 0;
    bool Finished = false;
    bool UsedTrial = false;
    std::string Unsound; // the first step that broke the solution, if any
};

Outcome rate(const RatedPuzzle &puzzle)
{
    BoardDigits digits{};
    for (int cell = 0; cell < CellCount; ++cell)
        digits[cell] = static_cast<std::int8_t>(puzzle.Digits[cell] - '0');
    CExactSolver exact;
    exact.Load(digits);
    Outcome outcome;
    if (exact.CountSolutions(2) != 1) {
        outcome.Unsound = "no unique solution";
        return outcome;
    }
    const BoardDigits solution = exact.Solution();
    CStepSolver solver;
    if (!solver.Load(digits))
        return outcome;
    while (!solver.IsComplete()) {
        const SolvingStep step = solver.FindStep();
        if (!step.IsFound())
            return outcome;
        bool sound = step.PlaceCell < 0 || step.PlaceDigit == solution[step.PlaceCell];
        for (const Elimination &e : step.Eliminations)
            sound = sound && e.Digit != solution[e.Cell];
        if (!sound && outcome.Unsound.empty())
            outcome.Unsound = std::string(PatternName(step.Pattern));
        outcome.UsedTrial = outcome.UsedTrial || step.Pattern == PatternTrial;
        outcome.Rating = std::max(outcome.Rating, step.Rating);
        solver.Apply(step);
    }
    outcome.Finished = true;
    return outcome;
}

std::vector<Outcome> rateAll(const std::vector<RatedPuzzle> &puzzles)
{
    std::vector<Outcome> outcomes(puzzles.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < puzzles.size(); i = next++)
            outcomes[i] = rate(puzzles[i]);
    };
    std::vector<std::thread> workers;
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back(work);
    for (std::thread &worker : workers)
        worker.join();
    return outcomes;
}

// Ranks with ties sharing the mean of their places.
std::vector<double> ranksOf(const std::vector<double> &values)
{
    std::vector<std::size_t> order(values.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j < order.size() && values[order[j]] == values[order[i]])
            ++j;
        for (std::size_t k = i; k < j; ++k)
            ranks[order[k]] = (static_cast<double>(i + j) - 1) / 2;
        i = j;
    }
    return ranks;
}

double spearman(const std::vector<double> &a, const std::vector<double> &b)
{
    const std::vector<double> ra = ranksOf(a);
    const std::vector<double> rb = ranksOf(b);
    const double n = static_cast<double>(ra.size());
    double meanA = 0, meanB = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        meanA += ra[i] / n;
        meanB += rb[i] / n;
    }
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        ab += (ra[i] - meanA) * (rb[i] - meanB);
        aa += (ra[i] - meanA) * (ra[i] - meanA);
        bb += (rb[i] - meanB) * (rb[i] - meanB);
    }
    return ab / std::sqrt(aa * bb);
}

} // namespace

TEST(CommunityRating, EveryPuzzleIsSolvedSoundlyAndRatedAsTheCommunityRatesIt)
{
    const std::vector<RatedPuzzle> puzzles = readRatedPuzzles();
    ASSERT_GE(puzzles.size(), 2000u) << "the rated puzzles are read from tests/data";
    const std::vector<Outcome> outcomes = rateAll(puzzles);
    int exact = 0, withinTwo = 0, withinFive = 0;
    std::vector<double> theirs, ours;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const Outcome &outcome = outcomes[i];
        EXPECT_TRUE(outcome.Unsound.empty())
            << puzzles[i].Digits << ": " << outcome.Unsound << " removed the solution";
        EXPECT_TRUE(outcome.Finished) << puzzles[i].Digits << " needs search";
        EXPECT_FALSE(outcome.UsedTrial) << puzzles[i].Digits << " needs the trial";
        const int difference = std::abs(outcome.Rating - puzzles[i].Rating);
        exact += difference == 0;
        withinTwo += difference <= 2;
        withinFive += difference <= 5;
        theirs.push_back(puzzles[i].Rating);
        ours.push_back(outcome.Rating);
    }
    const double n = static_cast<double>(puzzles.size());
    const double rank = spearman(theirs, ours);
    std::printf("%zu rated puzzles: exact %.1f%%, within 0.2 %.1f%%, within 0.5 %.1f%%, "
                "Spearman rank correlation %.3f\n",
                puzzles.size(), 100 * exact / n, 100 * withinTwo / n, 100 * withinFive / n, rank);
    EXPECT_GE(exact / n, 0.56);
    EXPECT_GE(withinTwo / n, 0.68);
    EXPECT_GE(withinFive / n, 0.75);
    EXPECT_GE(rank, 0.96);
}
