// The forced fills and the solver of the board against the reference that recalculates the whole
// board after every digit: on many random boards (puzzles, boards with wrong digits, random
// digits, "?" marks, entries among the givens, cells without candidates) every operation must give
// the same result and leave the same board, derived values included.
#include "tests/model/boardtestutil.h"
#include "tests/model/referencemap.h"

#include "model/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

struct Operation
{
    const char *name;
    int (CKelroMap::*board)();
    int (CReferenceMap::*reference)();
};

const std::array<Operation, 7> Operations{{
    {"FillBoxForced", &CKelroMap::FillBoxForced, &CReferenceMap::FillBoxForced},
    {"FillRowForced", &CKelroMap::FillRowForced, &CReferenceMap::FillRowForced},
    {"FillColumnForced", &CKelroMap::FillColumnForced, &CReferenceMap::FillColumnForced},
    {"FillCellForced", &CKelroMap::FillCellForced, &CReferenceMap::FillCellForced},
    {"FillAllForced", &CKelroMap::FillAllForced, &CReferenceMap::FillAllForced},
    {"TrialStep", &CKelroMap::TrialStep, &CReferenceMap::TrialStep},
    {"AutoSolve", &CKelroMap::AutoSolve, &CReferenceMap::AutoSolve},
}};

// Everything a caller can read of a board, as one text, so that a difference shows where it is.
std::string stateOf(const CKelroMap &board)
{
    std::string text = digitsOf(board) + " " + constsOf(board) + " masks";
    for (int cell = 0; cell < CellCount; ++cell) {
        text += " " + std::to_string(board.GetCandidates(cell));
    }
    return text + " dead " + std::to_string(board.IsDeadEnd()) + " complete " +
           std::to_string(board.IsComplete()) + " empty " + std::to_string(board.GetEmptyCount()) +
           " done " + std::to_string(board.GetCompletedNumbers());
}

std::string stateOf(const CReferenceMap &board)
{
    std::string digits;
    std::string consts;
    std::string masks;
    for (int cell = 0; cell < CellCount; ++cell) {
        digits += static_cast<char>('0' + board.Number[cell]);
        consts += board.Const[cell] ? '1' : '0';
        masks += " " + std::to_string(board.Candidates[cell]);
    }
    return digits + " " + consts + " masks" + masks + " dead " + std::to_string(board.DeadEnd) +
           " complete " + std::to_string(board.Complete) + " empty " +
           std::to_string(board.EmptyCount) + " done " + std::to_string(board.CompletedNumbers);
}

using Grid = std::array<int, CellCount>;

// A random valid complete grid: the test grid with its digits relabelled, rows and columns
// exchanged within their bands and stacks, the bands and stacks exchanged, and maybe transposed.
Grid randomSolution(std::mt19937 &rng)
{
    std::array<int, 9> digits;
    std::iota(digits.begin(), digits.end(), 1);
    std::shuffle(digits.begin(), digits.end(), rng);
    auto shuffledLines = [&rng] {
        std::array<int, 3> bands{0, 1, 2};
        std::shuffle(bands.begin(), bands.end(), rng);
        std::array<int, 9> lines{};
        for (int band = 0; band < 3; ++band) {
            std::array<int, 3> within{0, 1, 2};
            std::shuffle(within.begin(), within.end(), rng);
            for (int i = 0; i < 3; ++i) {
                lines[band * 3 + i] = bands[band] * 3 + within[i];
            }
        }
        return lines;
    };
    const std::array<int, 9> rows = shuffledLines();
    const std::array<int, 9> columns = shuffledLines();
    const bool transpose = rng() % 2 == 0;
    Grid grid{};
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const int from = cellAt(rows[row], columns[column]);
            const int to = transpose ? cellAt(column, row) : cellAt(row, column);
            grid[to] = digits[SolvedGrid[from] - '1'];
        }
    }
    return grid;
}

int draw(std::mt19937 &rng, int n)
{
    return static_cast<int>(rng() % static_cast<unsigned>(n));
}

// Kinds of board: each starts from a random grid and keeps some of its cells.
enum class BoardKind
{
    Puzzle,        // givens of one grid: singles, trials, boards the trial step cannot decide
    WrongDigits,   // a puzzle with a few digits changed: contradictions found late or early
    RandomDigits,  // digits at random, duplicates and all
    MarksAndMixed, // givens, player entries and "?" marks together
    NoCandidate,   // an empty cell whose peers hold all nine digits
};

CKelroMap randomBoard(BoardKind kind, std::mt19937 &rng)
{
    const Grid solution = randomSolution(rng);
    CKelroMap board;
    const int kept = 17 + draw(rng, 50);
    for (int cell = 0; cell < CellCount; ++cell) {
        const bool keep = draw(rng, CellCount) < kept;
        int digit = keep ? solution[cell] : 0;
        if (kind == BoardKind::RandomDigits) {
            digit = keep ? 1 + draw(rng, 9) : 0;
        }
        if (kind == BoardKind::WrongDigits && keep && draw(rng, 12) == 0) {
            digit = 1 + draw(rng, 9);
        }
        board.SetNumber(cell, digit);
        const bool given = digit != 0 && (kind != BoardKind::MarksAndMixed || draw(rng, 3) != 0);
        const bool mark = digit == 0 && kind == BoardKind::MarksAndMixed && draw(rng, 6) == 0;
        board.SetConst(cell, given || mark ? 1 : 0);
    }
    if (kind == BoardKind::NoCandidate) {
        // The cell at row 4, column 4 sees 1..4 in its row, 5..8 in its column and 9 in its box.
        for (int cell : {36, 37, 38, 39}) {
            board.SetNumber(cell, cell - 35);
        }
        for (int cell : {4, 13, 58, 67}) {
            board.SetNumber(cell, 5 + (cell == 13) + 2 * (cell == 58) + 3 * (cell == 67));
        }
        board.SetNumber(30, 9);
        board.SetNumber(40, 0);
    }
    return board;
}

void expectSameAfter(const Operation &operation, CKelroMap &board, CReferenceMap &reference,
                     const std::string &where)
{
    const int result = (board.*operation.board)();
    const int expected = (reference.*operation.reference)();
    ASSERT_EQ(result, expected) << operation.name << " on " << where;
    ASSERT_EQ(stateOf(board), stateOf(reference)) << operation.name << " on " << where;
}

class ForcedFillDifferentialTest : public testing::TestWithParam<BoardKind>
{};

// Each operation on its own from the board as made, then a random chain of operations on one
// board, so that the later ones start from what the earlier ones left.
TEST_P(ForcedFillDifferentialTest, EveryOperationLeavesTheSameBoard)
{
    std::mt19937 rng(20261218u + static_cast<unsigned>(GetParam()));
    for (int i = 0; i < 250; ++i) {
        const CKelroMap start = randomBoard(GetParam(), rng);
        const std::string where = digitsOf(start) + " " + constsOf(start);
        ASSERT_EQ(stateOf(start), stateOf(CReferenceMap(start))) << where;
        for (const Operation &operation : Operations) {
            CKelroMap board(start);
            CReferenceMap reference(start);
            expectSameAfter(operation, board, reference, where);
        }
        CKelroMap board(start);
        CReferenceMap reference(start);
        for (int step = 0; step < 4; ++step) {
            expectSameAfter(Operations[draw(rng, static_cast<int>(Operations.size()))], board,
                            reference, where);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BoardKinds, ForcedFillDifferentialTest,
                         testing::Values(BoardKind::Puzzle, BoardKind::WrongDigits,
                                         BoardKind::RandomDigits, BoardKind::MarksAndMixed,
                                         BoardKind::NoCandidate));

// The trial step of the automatic solver, cell by cell: each digit it places must be the one
// the reference places, so whole solves are compared one trial at a time.
TEST(ForcedFillDifferentialTest, SolvesStepByStepAsTheReference)
{
    std::mt19937 rng(7);
    for (int i = 0; i < 150; ++i) {
        const CKelroMap start = randomBoard(BoardKind::Puzzle, rng);
        CKelroMap board(start);
        CReferenceMap reference(start);
        const std::string where = digitsOf(start);
        while (true) {
            expectSameAfter(Operations[4], board, reference, where);
            if (board.GetEmptyCount() == 0 || board.IsDeadEnd()) {
                break;
            }
            const int result = board.TrialStep();
            ASSERT_EQ(result, reference.TrialStep()) << where;
            ASSERT_EQ(stateOf(board), stateOf(reference)) << where;
            if (result != FillRemaining) {
                break;
            }
        }
    }
}

// The complete-board generator reads the masks the board had before on its first fill, so it
// is compared on new boards, on boards reused from an earlier board and on complete boards.
TEST(ForcedFillDifferentialTest, MakeCompleteMatchesOnNewAndReusedBoards)
{
    std::mt19937 rng(11);
    for (int i = 0; i < 120; ++i) {
        CKelroMap board;
        if (i % 3 == 1) {
            board = randomBoard(static_cast<BoardKind>(i % 5), rng);
        } else if (i % 3 == 2) {
            const Grid solution = randomSolution(rng);
            for (int cell = 0; cell < CellCount; ++cell) {
                board.SetNumber(cell, solution[cell]);
            }
        }
        CReferenceMap reference(board);
        SeedRandom(1000u + static_cast<unsigned>(i));
        board.MakeComplete();
        SeedRandom(1000u + static_cast<unsigned>(i));
        reference.MakeComplete();
        ASSERT_EQ(stateOf(board), stateOf(reference)) << i;
    }
}

} // namespace
