#pragma once

#include "model/solvers/candidategrid.h"

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <random>
#include <vector>

class CKelroMap;

// Which cells leave the board together, so that the givens of a puzzle form a pattern.
enum class PuzzleSymmetry : int
{
    Point = 0,  // a half turn about the centre
    Mirror = 1, // left and right
    None = 2,
};

// Makes new puzzles of a chosen level: a random complete board, from which givens are taken away
// in symmetric groups for as long as the solution stays unique and the level does not rise above
// the one asked for. Each generator draws from its own random engine, so generators on several
// threads do not disturb each other or the game, and a seed repeats the output.
class CPuzzleGenerator
{
public:
    // Puzzles beyond AutoSolve are rare among the minimal ones (about one in fourteen thousand
    // attempts), so the budget is large enough that a run of many puzzles practically never
    // fails.
    static constexpr int DefaultMaxAttempts = 200000;

    // Seeded with a draw from the game's generator (model/random.h), so that seeding that one
    // first repeats the output too.
    explicit CPuzzleGenerator(int maxAttempts = DefaultMaxAttempts);

    void Seed(std::uint64_t seed);
    void SetSymmetry(PuzzleSymmetry symmetry);
    // Only puzzles rated from low to high (tenths of the community's scale, both included) are
    // made; 0 for high takes any rating.
    void SetRatingRange(int low, int high);
    // Read once per attempt; when it holds true, Generate stops and fails. Not owned.
    void SetCancelFlag(const std::atomic<bool> *cancel) { Cancel = cancel; }

    // Replaces the board by a puzzle of the level (1..3): every remaining digit a given, every
    // other cell empty. False, with the board unchanged, for another level, when no attempt
    // out of the budget gave the level, or when cancelled.
    bool Generate(int level, CKelroMap &board);

    // Attempts used by the last Generate.
    int AttemptsUsed() const { return Attempts; }
    // Whether the last Generate stopped because of the cancel flag.
    bool WasCancelled() const { return Cancelled; }

private:
    using CellSet = std::bitset<81>;
    struct Orbit
    {
        int Cell;
        int Partner; // the same cell for a cell that is its own image
    };

    int Draw(int n);
    bool CancelRequested() const;
    void NewSolution();
    std::vector<Orbit> ShuffledOrbits();
    BoardDigits NextPuzzle(int level);
    void SetOrbit(BoardDigits &puzzle, const Orbit &orbit, bool given);
    bool TakeAway(const Orbit &orbit);
    bool StaysUnique(const Orbit &removed, bool forcedBack);
    bool LeavesOpenSet(const Orbit &removed) const;
    void RememberOtherSolution(const BoardDigits &other);
    bool StaysWithin(int level, const BoardDigits &puzzle);
    static int LevelOf(const BoardDigits &puzzle);
    bool HasLevel(int level, const BoardDigits &puzzle, CKelroMap &board);

    int MaxAttempts;
    int RatingLow = 0;
    int RatingHigh = 0;
    int Attempts = 0;
    bool Cancelled = false;
    const std::atomic<bool> *Cancel = nullptr;
    std::vector<Orbit> Orbits;
    std::mt19937_64 Engine;
    BoardDigits Solution{};
    CCandidateGrid SolutionGrid; // Solution loaded, every cell a given
    CCandidateGrid GivensGrid;   // the givens of the puzzle being thinned out, unpropagated
    CellSet GivenCells;
    // Per other solution found for the board, the cells in which it differs from Solution.
    std::vector<CellSet> OtherSolutions;
    // Per cell, the indices of the sets in OtherSolutions that hold it.
    std::array<std::vector<std::uint16_t>, 81> SetsOfCell;
};
