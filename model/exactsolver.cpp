#include "model/exactsolver.h"

#include "model/boardgeometry.h"
#include "model/kelromap.h"

#include <bit>

namespace {

using BoardGeometry::boxOf;
using BoardGeometry::columnOf;
using BoardGeometry::rowOf;

constexpr std::uint16_t AllNine = 511;

// Units 0..8 are rows, 9..17 columns, 18..26 boxes.
struct Geometry
{
    std::array<std::array<std::int8_t, 9>, 27> UnitCells{};
    std::array<std::array<std::int8_t, 3>, 81> CellUnits{};
    std::array<std::array<std::int8_t, 20>, 81> Peers{};
};

constexpr Geometry makeGeometry()
{
    Geometry g;
    std::array<int, 27> fill{};
    for (int cell = 0; cell < 81; ++cell) {
        const int units[3] = {rowOf(cell), 9 + columnOf(cell), 18 + boxOf(cell)};
        for (int k = 0; k < 3; ++k) {
            g.CellUnits[cell][k] = static_cast<std::int8_t>(units[k]);
            g.UnitCells[units[k]][fill[units[k]]++] = static_cast<std::int8_t>(cell);
        }
    }
    for (int cell = 0; cell < 81; ++cell) {
        int count = 0;
        for (int other = 0; other < 81; ++other) {
            const bool peer =
                other != cell && (rowOf(other) == rowOf(cell) ||
                                  columnOf(other) == columnOf(cell) || boxOf(other) == boxOf(cell));
            if (peer)
                g.Peers[cell][count++] = static_cast<std::int8_t>(other);
        }
    }
    return g;
}

constexpr Geometry geometry = makeGeometry();

} // namespace

void CExactSolver::Load(const Digits &digits)
{
    Start = State{};
    Start.Empty = 0;
    StartValid = true;
    for (int cell = 0; cell < 81 && StartValid; ++cell) {
        const int digit = digits[cell];
        if (digit == 0) {
            ++Start.Empty;
            continue;
        }
        if (digit < 0 || digit > 9) {
            StartValid = false;
            break;
        }
        const auto bit = static_cast<std::uint16_t>(1u << (digit - 1));
        for (int unit : geometry.CellUnits[cell]) {
            if (Start.Placed[unit] & bit)
                StartValid = false; // the same digit twice in one unit
            Start.Placed[unit] |= bit;
        }
        Start.Value[cell] = static_cast<std::int8_t>(digit);
    }
    for (int cell = 0; cell < 81 && StartValid; ++cell) {
        if (Start.Value[cell] != 0)
            continue;
        const auto &units = geometry.CellUnits[cell];
        Start.Cand[cell] =
            AllNine & ~(Start.Placed[units[0]] | Start.Placed[units[1]] | Start.Placed[units[2]]);
        if (Start.Cand[cell] == 0)
            StartValid = false;
    }
}

void CExactSolver::Load(const CKelroMap &board)
{
    Digits digits{};
    for (int cell = 0; cell < 81; ++cell)
        digits[cell] = static_cast<std::int8_t>(board.GetNumber(cell));
    Load(digits);
}

int CExactSolver::CountSolutions(int limit)
{
    Limit = limit < 1 ? 1 : limit;
    Found = 0;
    Nodes = 0;
    FirstSolution = Digits{};
    if (!StartValid)
        return 0;
    State state = Start;
    QueueSize = 0;
    for (int cell = 0; cell < 81; ++cell) {
        if (state.Value[cell] == 0 && std::has_single_bit(state.Cand[cell]))
            Queue[QueueSize++] = static_cast<std::int8_t>(cell);
    }
    if (Propagate(state))
        Search(state);
    return Found;
}

int CExactSolver::CountSolutions(const CKelroMap &board, int limit)
{
    CExactSolver solver;
    solver.Load(board);
    return solver.CountSolutions(limit);
}

bool CExactSolver::CopySolutionTo(CKelroMap &board) const
{
    if (FirstSolution[0] == 0)
        return false;
    for (int cell = 0; cell < 81; ++cell) {
        if (board.GetNumber(cell) == 0)
            board.SetNumber(cell, FirstSolution[cell]);
    }
    return true;
}

// Places a digit and narrows the peers, queueing those left with one candidate.
bool CExactSolver::Assign(State &state, int cell, int digit)
{
    const auto bit = static_cast<std::uint16_t>(1u << (digit - 1));
    if (!(state.Cand[cell] & bit))
        return false;
    state.Value[cell] = static_cast<std::int8_t>(digit);
    state.Cand[cell] = 0;
    --state.Empty;
    for (int unit : geometry.CellUnits[cell])
        state.Placed[unit] |= bit;
    for (int peer : geometry.Peers[cell]) {
        std::uint16_t &cand = state.Cand[peer];
        if (!(cand & bit))
            continue;
        cand &= ~bit;
        if (cand == 0)
            return false;
        if (std::has_single_bit(cand))
            Queue[QueueSize++] = static_cast<std::int8_t>(peer);
    }
    return true;
}

bool CExactSolver::FlushSingles(State &state)
{
    while (QueueSize > 0) {
        const int cell = Queue[--QueueSize];
        if (state.Value[cell] != 0)
            continue;
        const std::uint16_t cand = state.Cand[cell];
        if (!Assign(state, cell, std::countr_zero(cand) + 1))
            return false;
    }
    return true;
}

// A digit with one possible cell in a unit goes there; a digit with none is a contradiction.
bool CExactSolver::PlaceHiddenSingles(State &state, bool &progress)
{
    for (int unit = 0; unit < 27; ++unit) {
        std::uint16_t once = 0;
        std::uint16_t twice = 0;
        for (int cell : geometry.UnitCells[unit]) {
            twice |= once & state.Cand[cell];
            once |= state.Cand[cell];
        }
        if ((once | state.Placed[unit]) != AllNine)
            return false;
        std::uint16_t hidden = once & ~twice;
        while (hidden != 0) {
            const auto bit = static_cast<std::uint16_t>(hidden & -hidden);
            hidden &= ~bit;
            for (int cell : geometry.UnitCells[unit]) {
                if (state.Cand[cell] & bit) {
                    if (!Assign(state, cell, std::countr_zero(bit) + 1))
                        return false;
                    progress = true;
                    break;
                }
            }
            // A digit may have lost its only cell to another single of this unit.
            if (!(state.Placed[unit] & bit))
                return false;
        }
        if (progress && !FlushSingles(state))
            return false;
    }
    return true;
}

bool CExactSolver::Propagate(State &state)
{
    bool ok = FlushSingles(state);
    bool progress = true;
    while (ok && progress && state.Empty > 0) {
        progress = false;
        ok = PlaceHiddenSingles(state, progress);
    }
    if (!ok)
        QueueSize = 0;
    return ok;
}

void CExactSolver::Search(const State &state)
{
    ++Nodes;
    if (state.Empty == 0) {
        if (Found++ == 0)
            FirstSolution = state.Value;
        return;
    }
    int best = -1;
    int bestCount = 10;
    for (int cell = 0; cell < 81 && bestCount > 2; ++cell) {
        if (state.Value[cell] != 0)
            continue;
        const int count = std::popcount(state.Cand[cell]);
        if (count < bestCount) {
            bestCount = count;
            best = cell;
        }
    }
    std::uint16_t cand = state.Cand[best];
    while (cand != 0 && Found < Limit) {
        const int digit = std::countr_zero(cand) + 1;
        cand &= cand - 1;
        State next = state;
        if (Assign(next, best, digit) && Propagate(next))
            Search(next);
        else
            QueueSize = 0;
    }
}
