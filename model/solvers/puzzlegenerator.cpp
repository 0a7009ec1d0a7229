#include "model/solvers/puzzlegenerator.h"

#include "model/boardgeometry.h"
#include "model/kelromap.h"
#include "model/random.h"
#include "model/solvers/grading.h"
#include "model/solvers/gridsearch.h"
#include "model/solvers/trialsolver.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// One complete board serves many attempts, each with its own order of removal: making the board
// costs about as much as an attempt, and the other solutions found on it make later attempts
// cheaper.
constexpr int AttemptsPerSolution = 256;
// Enough for the attempts on one board; scanning more would cost more than the searches saved.
constexpr std::size_t MaxOtherSolutions = 512;

// On a board with one solution, singles placed in any order reach the same end as FillAllForced:
// each only adds information. The bit boards get there much faster.
bool solvedBySingles(const BoardDigits &puzzle)
{
    CCandidateGrid grid;
    return grid.Load(puzzle) && grid.Propagate() && grid.EmptyCount() == 0;
}

// The digits alone are enough to grade a board; the given flags go on the puzzle that is kept.
CKelroMap boardOf(const BoardDigits &puzzle)
{
    CKelroMap board;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (puzzle[cell] != 0)
            board.SetNumber(cell, puzzle[cell]);
    }
    return board;
}

void markGivens(CKelroMap &board)
{
    for (int cell = 0; cell < CellCount; ++cell)
        board.SetConst(cell, board.GetNumber(cell) != 0 ? 1 : 0);
}

// The first solution with another digit than the known one in an empty cell: the search branches
// on that cell first. The digits of the known solution are tried first, so that the solution
// found differs from it in few cells.
struct FirstWithout : FirstPreferring
{
    FirstWithout(const BoardDigits &known, int cell)
        : FirstPreferring(known)
        , Cell(cell)
    {}

    Branch Choose(const CCandidateGrid &grid)
    {
        if (!AtStart)
            return FirstPreferring::Choose(grid);
        AtStart = false;
        return {Cell,
                static_cast<std::uint16_t>(grid.GetCandidates(Cell) & ~digitBit(Preferred[Cell]))};
    }

    int Cell;
    bool AtStart = true;
};

bool findSolutionWithout(const CCandidateGrid &grid, int cell, const BoardDigits &known,
                         BoardDigits &found)
{
    if (grid.GetNumber(cell) != 0)
        return false;
    FirstWithout search(known, cell);
    SearchGrid(grid, search);
    if (search.Found)
        found = search.Solution;
    return search.Found;
}

// The first solution with the candidates of each cell tried in an order shuffled by the draws.
template<typename DrawFunction>
struct FirstInRandomOrder : FirstSolution
{
    struct Shuffled
    {
        std::array<int, 9> Digits{};
        int Count = 0;
        int At = 0;
        int Next() { return At < Count ? Digits[At++] : 0; }
    };

    Shuffled Order(int, std::uint16_t candidates)
    {
        Shuffled order;
        for (unsigned rest = candidates; rest != 0; rest &= rest - 1)
            order.Digits[order.Count++] = lowestDigit(rest);
        for (int i = order.Count - 1; i > 0; --i)
            std::swap(order.Digits[i], order.Digits[Draw(i + 1)]);
        return order;
    }

    DrawFunction Draw;
};

int imageOf(PuzzleSymmetry symmetry, int cell)
{
    switch (symmetry) {
    case PuzzleSymmetry::Point:
        return 80 - cell;
    case PuzzleSymmetry::Mirror:
        return cell - cell % 9 + 8 - cell % 9;
    case PuzzleSymmetry::None:
        break;
    }
    return cell;
}

} // namespace

CPuzzleGenerator::CPuzzleGenerator(int maxAttempts)
    : MaxAttempts(maxAttempts)
{
    std::uint64_t seed = 0;
    for (int i = 0; i < 4; ++i)
        seed = seed << 16 | static_cast<std::uint64_t>(RandomDraw(1 << 16));
    Seed(seed);
    SetSymmetry(PuzzleSymmetry::Point);
}

void CPuzzleGenerator::Seed(std::uint64_t seed)
{
    Engine.seed(seed);
}

void CPuzzleGenerator::SetSymmetry(PuzzleSymmetry symmetry)
{
    Orbits.clear();
    for (int cell = 0; cell < CellCount; ++cell) {
        const int partner = imageOf(symmetry, cell);
        if (partner >= cell)
            Orbits.push_back({cell, partner});
    }
}

void CPuzzleGenerator::SetRatingRange(int low, int high)
{
    RatingLow = low;
    RatingHigh = high;
}

bool CPuzzleGenerator::Generate(int level, CKelroMap &board)
{
    Attempts = 0;
    Cancelled = false;
    if (level < LevelForced || level > LevelBeyondAutoSolve)
        return false;
    while (Attempts < MaxAttempts) {
        if (CancelRequested()) {
            Cancelled = true;
            return false;
        }
        ++Attempts;
        if (HasLevel(level, NextPuzzle(level), board))
            return true;
    }
    return false;
}

int CPuzzleGenerator::Draw(int n)
{
    return static_cast<int>(Engine() % static_cast<std::uint64_t>(n));
}

bool CPuzzleGenerator::CancelRequested() const
{
    return Cancel != nullptr && Cancel->load(std::memory_order_relaxed);
}

// The first complete board of a search in random order; backtracking is rare on an empty start.
void CPuzzleGenerator::NewSolution()
{
    CCandidateGrid grid;
    grid.Load(BoardDigits{});
    const auto draw = [this](int n) { return Draw(n); };
    FirstInRandomOrder<decltype(draw)> search{{}, draw};
    SearchGrid(grid, search);
    Solution = search.Solution;
    SolutionGrid.Load(Solution);
    OtherSolutions.clear();
    for (std::vector<std::uint16_t> &sets : SetsOfCell)
        sets.clear();
}

std::vector<CPuzzleGenerator::Orbit> CPuzzleGenerator::ShuffledOrbits()
{
    std::vector<Orbit> orbits = Orbits;
    for (int i = static_cast<int>(orbits.size()) - 1; i > 0; --i)
        std::swap(orbits[i], orbits[Draw(i + 1)]);
    return orbits;
}

BoardDigits CPuzzleGenerator::NextPuzzle(int level)
{
    if ((Attempts - 1) % AttemptsPerSolution == 0)
        NewSolution();
    BoardDigits puzzle = Solution;
    GivenCells.set();
    GivensGrid = SolutionGrid;
    for (const Orbit &orbit : ShuffledOrbits()) {
        const CCandidateGrid kept = GivensGrid;
        SetOrbit(puzzle, orbit, false);
        const bool forcedBack = TakeAway(orbit);
        if (!StaysUnique(orbit, forcedBack) || !StaysWithin(level, puzzle)) {
            SetOrbit(puzzle, orbit, true);
            GivensGrid = kept;
        }
    }
    return puzzle;
}

void CPuzzleGenerator::SetOrbit(BoardDigits &puzzle, const Orbit &orbit, bool given)
{
    for (int cell : {orbit.Cell, orbit.Partner}) {
        if ((puzzle[cell] != 0) != given) {
            puzzle[cell] = static_cast<std::int8_t>(given ? Solution[cell] : 0);
            GivenCells[cell] = given;
        }
    }
}

// The puzzle had one solution before the orbit was taken away; another one would differ from it
// in a cell of the orbit. Singles settle most cases: they bring the digits back. Other solutions
// found are remembered, so that later attempts on the same board see at once that a given which
// keeps them out is needed.
bool CPuzzleGenerator::StaysUnique(const Orbit &removed, bool forcedBack)
{
    if (forcedBack)
        return true;
    if (LeavesOpenSet(removed))
        return false;
    // The digits that singles place belong to every solution; once both cells are back, the
    // rest of the propagation cannot change the answer.
    CCandidateGrid::Bands orbitCells{};
    for (int cell : {removed.Cell, removed.Partner})
        orbitCells[cell / 27] |= 1u << (cell % 27);
    CCandidateGrid grid = GivensGrid;
    grid.PropagateUntilFilled(orbitCells);
    if (grid.GetNumber(removed.Cell) != 0 && grid.GetNumber(removed.Partner) != 0)
        return true;
    BoardDigits other{};
    if (findSolutionWithout(grid, removed.Cell, Solution, other)) {
        RememberOtherSolution(other);
        return false;
    }
    if (removed.Partner == removed.Cell || grid.GetNumber(removed.Partner) != 0)
        return true;
    if (grid.GetNumber(removed.Cell) == 0 && !grid.Place(removed.Cell, Solution[removed.Cell]))
        return true;
    if (findSolutionWithout(grid, removed.Partner, Solution, other)) {
        RememberOtherSolution(other);
        return false;
    }
    return true;
}

// Takes the orbit from the givens grid; whether the givens alone bring both cells back: the
// first with the other one taken away too, the other one with the first still given.
bool CPuzzleGenerator::TakeAway(const Orbit &orbit)
{
    bool forced = true;
    if (orbit.Partner != orbit.Cell) {
        GivensGrid.Remove(orbit.Partner);
        forced = GivensGrid.IsForced(orbit.Partner, Solution[orbit.Partner]);
    }
    GivensGrid.Remove(orbit.Cell);
    return GivensGrid.IsForced(orbit.Cell, Solution[orbit.Cell]) && forced;
}

// Whether the givens miss every cell of a set in which another solution differs from this one:
// that solution then fits the puzzle too. Before the orbit was taken away the puzzle had one
// solution, so the givens met every set; only a set that meets the orbit can be missed now.
bool CPuzzleGenerator::LeavesOpenSet(const Orbit &removed) const
{
    const auto open = [&](std::uint16_t set) { return (OtherSolutions[set] & GivenCells).none(); };
    const std::vector<std::uint16_t> &ofCell = SetsOfCell[removed.Cell];
    if (std::any_of(ofCell.begin(), ofCell.end(), open))
        return true;
    const std::vector<std::uint16_t> &ofPartner = SetsOfCell[removed.Partner];
    return removed.Partner != removed.Cell && std::any_of(ofPartner.begin(), ofPartner.end(), open);
}

void CPuzzleGenerator::RememberOtherSolution(const BoardDigits &other)
{
    if (OtherSolutions.size() < MaxOtherSolutions) {
        const auto set = static_cast<std::uint16_t>(OtherSolutions.size());
        CellSet differ;
        for (int cell = 0; cell < CellCount; ++cell) {
            differ[cell] = other[cell] != Solution[cell];
            if (differ[cell])
                SetsOfCell[cell].push_back(set);
        }
        OtherSolutions.push_back(differ);
    }
}

// The level of a puzzle with one solution, as the game grades it. The bit-board trials settle
// nearly every board; the game's own AutoSolve decides the few between their two answers.
int CPuzzleGenerator::LevelOf(const BoardDigits &puzzle)
{
    if (solvedBySingles(puzzle))
        return LevelForced;
    if (!SolvesBySinglesAndTrials(puzzle, TrialRefutation::AnySingles))
        return LevelBeyondAutoSolve;
    if (SolvesBySinglesAndTrials(puzzle, TrialRefutation::NakedSingles))
        return LevelAutoSolve;
    return LevelOfUniqueBoard(boardOf(puzzle));
}

// Whether a puzzle with one solution is, below the top level, no harder than asked.
bool CPuzzleGenerator::StaysWithin(int level, const BoardDigits &puzzle)
{
    if (level == LevelBeyondAutoSolve)
        return true;
    if (level == LevelForced)
        return solvedBySingles(puzzle);
    return LevelOf(puzzle) <= level;
}

// The game's own grading has the last word on a puzzle that is kept. For the top level the
// naked-single trials come first: what they finish, AutoSolve finishes, and that rules out nearly
// every attempt at a fraction of the cost of a full grading. The puzzle's one solution is known.
bool CPuzzleGenerator::HasLevel(int level, const BoardDigits &puzzle, CKelroMap &board)
{
    if (level == LevelBeyondAutoSolve
            ? SolvesBySinglesAndTrials(puzzle, Solution, TrialRefutation::NakedSingles)
            : LevelOf(puzzle) != level)
        return false;
    CKelroMap candidate = boardOf(puzzle);
    if (LevelOfUniqueBoard(candidate) != level)
        return false;
    markGivens(candidate);
    if (RatingHigh > 0) {
        const int rating = RateByTechniques(candidate).Rating;
        if (rating < RatingLow || rating > RatingHigh)
            return false;
    }
    board.CopyFrom(candidate);
    return true;
}
