#include "tests/model/referencemap.h"

#include "model/kelromap.h"
#include "model/random.h"

#include <algorithm>
#include <utility>

namespace {

using Unit = std::vector<int>;

int bit(int digit)
{
    return 1 << (digit - 1);
}

bool sameBox(int a, int b)
{
    return a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3;
}

template<typename Belongs>
Unit cellsWhere(Belongs belongs)
{
    Unit cells;
    for (int cell = 0; cell < 81; ++cell) {
        if (belongs(cell))
            cells.push_back(cell);
    }
    return cells;
}

// The units of each kind in the order the fills scan them: rows top to bottom, columns left to
// right, boxes by box column (the left stack top to bottom, then the middle, then the right).
struct Units
{
    std::vector<Unit> Rows;
    std::vector<Unit> Columns;
    std::vector<Unit> Boxes;
    std::vector<Unit> Peers;   // per cell
    std::vector<int> BoxIndex; // per cell, into Boxes

    Units()
    {
        for (int line = 0; line < 9; ++line) {
            Rows.push_back(cellsWhere([line](int cell) { return cell / 9 == line; }));
            Columns.push_back(cellsWhere([line](int cell) { return cell % 9 == line; }));
        }
        for (int start : {0, 27, 54, 3, 30, 57, 6, 33, 60})
            Boxes.push_back(cellsWhere([start](int cell) { return sameBox(cell, start); }));
        for (int cell = 0; cell < 81; ++cell) {
            BoxIndex.push_back(static_cast<int>(
                std::find_if(Boxes.begin(), Boxes.end(),
                             [cell](const Unit &box) { return sameBox(box.front(), cell); }) -
                Boxes.begin()));
            Peers.push_back(cellsWhere([cell](int other) {
                return other != cell &&
                       (other / 9 == cell / 9 || other % 9 == cell % 9 || sameBox(other, cell));
            }));
        }
    }

    const Unit &BoxOf(int cell) const { return Boxes[BoxIndex[cell]]; }
};

const Units &units()
{
    static const Units all;
    return all;
}

} // namespace

CReferenceMap::CReferenceMap()
{
    Candidates.fill(511);
}

CReferenceMap::CReferenceMap(const CKelroMap &board)
{
    for (int cell = 0; cell < 81; ++cell) {
        Number[cell] = board.GetNumber(cell);
        Const[cell] = board.IsConst(cell);
    }
    Recalc();
}

// Every digit narrows its own cell to itself and takes itself from its peers.
void CReferenceMap::Recalc()
{
    Candidates.fill(511);
    std::array<int, 10> cellsWith{};
    for (int cell = 0; cell < 81; ++cell) {
        const int digit = Number[cell];
        ++cellsWith[digit];
        if (digit == 0)
            continue;
        Candidates[cell] &= bit(digit);
        for (int peer : units().Peers[cell])
            Candidates[peer] &= ~bit(digit);
    }
    DeadEnd = std::count(Candidates.begin(), Candidates.end(), 0) > 0 ? 1 : 0;
    EmptyCount = cellsWith[0];
    Complete = !DeadEnd && EmptyCount == 0 ? 1 : 0;
    CompletedNumbers = 0;
    for (int digit = 1; digit <= 9 && !DeadEnd; ++digit)
        CompletedNumbers |= cellsWith[digit] == 9 ? bit(digit) : 0;
}

int CReferenceMap::PassResult() const
{
    return DeadEnd ? FillDeadEnd : Complete ? FillComplete : FillRemaining;
}

// The masks of the last recalculation for the whole pass; the digits as they are written.
int CReferenceMap::FillUnits(const std::vector<Unit> &kind)
{
    for (int digit = 1; digit <= 9; ++digit) {
        for (const Unit &unit : kind) {
            const auto holds = [&](int cell) { return Number[cell] == digit; };
            const auto fits = [&](int cell) { return (Candidates[cell] & bit(digit)) != 0; };
            if (std::any_of(unit.begin(), unit.end(), holds) ||
                std::count_if(unit.begin(), unit.end(), fits) != 1)
                continue;
            for (int cell : unit) {
                if (fits(cell) && Number[cell] == 0)
                    Number[cell] = digit;
            }
        }
    }
    Recalc();
    return PassResult();
}

int CReferenceMap::FillBoxForced()
{
    return FillUnits(units().Boxes);
}

int CReferenceMap::FillRowForced()
{
    return FillUnits(units().Rows);
}

int CReferenceMap::FillColumnForced()
{
    return FillUnits(units().Columns);
}

int CReferenceMap::FillCellForced()
{
    for (int cell = 0; cell < 81; ++cell) {
        for (int digit = 1; digit <= 9; ++digit) {
            if (Number[cell] == 0 && Candidates[cell] == bit(digit))
                Number[cell] = digit;
        }
    }
    Recalc();
    return PassResult();
}

// The four tests in their order: the only candidate of the cell, the only place in its column,
// in its row, in its box.
bool CReferenceMap::IsForcedAt(int cell, int digit) const
{
    const auto onlyPlaceIn = [&](const Unit &unit) {
        return std::none_of(unit.begin(), unit.end(), [&](int other) {
            return other != cell && (Candidates[other] & bit(digit));
        });
    };
    return Candidates[cell] == bit(digit) || onlyPlaceIn(units().Columns[cell % 9]) ||
           onlyPlaceIn(units().Rows[cell / 9]) || onlyPlaceIn(units().BoxOf(cell));
}

int CReferenceMap::FillAllForced()
{
    for (;;) {
        const int emptyBefore = EmptyCount;
        for (const Unit &column : units().Columns) {
            for (int cell : column) {
                for (int digit = 1; digit <= 9 && Number[cell] == 0; ++digit) {
                    if (!(Candidates[cell] & bit(digit)) || !IsForcedAt(cell, digit))
                        continue;
                    Number[cell] = digit;
                    Recalc();
                    if (DeadEnd)
                        return FillDeadEnd;
                }
            }
        }
        if (EmptyCount >= emptyBefore)
            return EmptyCount == 0 ? FillComplete : FillRemaining;
    }
}

bool CReferenceMap::IsViable(int cell, int digit) const
{
    CReferenceMap scratch;
    scratch.Number = Number;
    scratch.Const = Const;
    scratch.Number[cell] = digit;
    scratch.Recalc();
    return scratch.FillAllForced() != FillDeadEnd;
}

int CReferenceMap::TrialStep()
{
    for (int cell = 0; cell < 81; ++cell) {
        if (Number[cell] != 0)
            continue;
        std::vector<int> viable;
        for (int digit = 1; digit <= 9; ++digit) {
            if ((Candidates[cell] & bit(digit)) && IsViable(cell, digit))
                viable.push_back(digit);
        }
        if (viable.empty())
            return FillDeadEnd;
        if (viable.size() == 1) {
            Number[cell] = viable.front();
            Recalc();
            return FillRemaining;
        }
    }
    return FillDeadEnd;
}

int CReferenceMap::AutoSolve()
{
    while (FillAllForced() == FillRemaining) {
        if (TrialStep() != FillRemaining)
            break;
    }
    return DeadEnd ? FillDeadEnd : FillComplete;
}

template<typename Source>
void CReferenceMap::Rearrange(Source source)
{
    const Cells numbers = Number;
    const Cells consts = Const;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const auto [fromRow, fromColumn] = source(row, column);
            Number[row * 9 + column] = numbers[fromRow * 9 + fromColumn];
            Const[row * 9 + column] = consts[fromRow * 9 + fromColumn];
        }
    }
    Recalc();
}

// One call of the complete-board search; every call of an attempt counts against its budget.
bool CReferenceMap::Search(int &calls)
{
    if (++calls > 36)
        return false;
    CReferenceMap before;
    before.Number = Number;
    before.Const = Const;
    before.Recalc();
    FillAllForced();
    if (Complete)
        return true;
    if (!DeadEnd) {
        int cell = RandomDraw(78) + 3;
        while (Number[cell] != 0)
            cell = RandomDraw(78) + 3;
        for (int digit = 2; digit <= 9; ++digit) {
            if (!(before.Candidates[cell] & bit(digit)))
                continue;
            Number[cell] = digit;
            Recalc();
            if (Search(calls))
                return true;
        }
    }
    *this = before;
    return false;
}

void CReferenceMap::Scramble()
{
    using Cell = std::pair<int, int>;
    const auto swapped = [](int line, int a, int b) {
        return line == a ? b : line == b ? a : line;
    };
    for (int turns = RandomDraw(4); turns > 0; --turns)
        Rearrange([](int row, int column) { return Cell{8 - column, row}; });
    if (RandomDraw(2) == 0)
        Rearrange([](int row, int column) { return Cell{row, 8 - column}; });
    if (RandomDraw(2) == 0)
        Rearrange([](int row, int column) { return Cell{8 - row, column}; });
    for (int a = 1; a <= 8; ++a) {
        const int b = a + RandomDraw(10 - a);
        for (std::int32_t &digit : Number)
            digit = swapped(digit, a, b);
        Recalc();
    }
    const std::pair<int, int> lineSwaps[] = {{0, 3}, {1, 2}, {3, 3}, {4, 2}, {6, 3}, {7, 2}};
    for (const auto &[line, span] : lineSwaps) {
        const int other = line + RandomDraw(span);
        Rearrange([&](int row, int column) { return Cell{swapped(row, line, other), column}; });
    }
    for (const auto &[line, span] : lineSwaps) {
        const int other = line + RandomDraw(span);
        Rearrange([&](int row, int column) { return Cell{row, swapped(column, line, other)}; });
    }
}

// The start grid holds 1..9 in the top-left box and the other eight 1s; it is not recalculated,
// so the first fill of the first attempt sees the masks the board had before.
void CReferenceMap::MakeComplete()
{
    Number.fill(0);
    Const.fill(1);
    for (int digit = 1; digit <= 9; ++digit)
        Number[(digit - 1) / 3 * 9 + (digit - 1) % 3] = digit;
    const std::pair<int, int> ones[] = {{1, 3}, {2, 6}, {3, 1}, {4, 4},
                                        {5, 7}, {6, 2}, {7, 5}, {8, 8}};
    for (const auto &[row, column] : ones)
        Number[row * 9 + column] = 1;
    for (int calls = 0; !Search(calls); calls = 0) {
    }
    Scramble();
}
