#include "tests/model/boardtestutil.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <set>

namespace {

// The recalculation as the rules state it: narrow the masks of each filled cell and its peers.
struct Derived
{
    std::array<std::int32_t, CellCount> Candidates{};
    int DeadEnd = 0;
    int Complete = 0;
    int EmptyCount = 0;
    std::int32_t CompletedNumbers = 0;
};

std::set<int> peersOf(int cell)
{
    std::set<int> peers;
    const int row = cell / 9;
    const int column = cell % 9;
    const int boxStart = 9 * (row - row % 3) + (column - column % 3);
    for (int i = 0; i < 9; ++i) {
        peers.insert(row * 9 + i);
        peers.insert(i * 9 + column);
    }
    for (int offset : {0, 1, 2, 9, 10, 11, 18, 19, 20}) {
        peers.insert(boxStart + offset);
    }
    peers.erase(cell);
    return peers;
}

Derived referenceRecalc(const std::array<int, CellCount> &number)
{
    Derived d;
    d.Candidates.fill(AllDigits);
    std::array<int, 10> tally{};
    for (int cell = 0; cell < CellCount; ++cell) {
        const int digit = number[cell];
        ++tally[digit];
        if (digit == 0) {
            continue;
        }
        const std::int32_t bit = 1 << (digit - 1);
        d.Candidates[cell] &= bit;
        for (int peer : peersOf(cell)) {
            d.Candidates[peer] &= ~bit;
        }
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        d.DeadEnd |= d.Candidates[cell] == 0;
        d.EmptyCount += number[cell] == 0;
    }
    if (!d.DeadEnd) {
        d.Complete = d.EmptyCount == 0;
        for (int digit = 1; digit <= 9; ++digit) {
            if (tally[digit] == 9) {
                d.CompletedNumbers |= 1 << (digit - 1);
            }
        }
    }
    return d;
}

void expectDerivedEqual(const CKelroMap &board, const Derived &expected)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        ASSERT_EQ(board.GetCandidates(cell), expected.Candidates[cell]) << "cell " << cell;
        ASSERT_EQ(board.IsDeadCell(cell), expected.Candidates[cell] == 0 ? 1 : 0);
    }
    EXPECT_EQ(board.IsDeadEnd() != 0, expected.DeadEnd != 0);
    EXPECT_EQ(board.IsComplete() != 0, expected.Complete != 0);
    EXPECT_EQ(board.GetEmptyCount(), expected.EmptyCount);
    EXPECT_EQ(board.GetCompletedNumbers(), expected.CompletedNumbers);
}

TEST(KelroMapTest, NewBoardIsEmptyWithAllCandidates)
{
    const CKelroMap board;
    for (int cell = 0; cell < CellCount; ++cell) {
        EXPECT_EQ(board.GetNumber(cell), 0);
        EXPECT_EQ(board.GetCandidates(cell), AllDigits);
        EXPECT_EQ(board.IsConst(cell), 0);
        EXPECT_EQ(board.IsDeadCell(cell), 0);
    }
    EXPECT_EQ(board.GetEmptyCount(), 81);
    EXPECT_EQ(board.IsDeadEnd(), 0);
    EXPECT_EQ(board.IsComplete(), 0);
    EXPECT_EQ(board.GetCompletedNumbers(), 0);
}

TEST(KelroMapTest, NegativeCellGetsFixedAnswers)
{
    const CKelroMap board = boardFromText(SolvedGrid);
    EXPECT_EQ(board.GetNumber(NoCell), -1);
    EXPECT_EQ(board.GetCandidates(NoCell), 0);
    EXPECT_EQ(board.IsConst(NoCell), 0);
    EXPECT_EQ(board.IsDeadCell(NoCell), 1);
    EXPECT_EQ(board.GetNumber(-7), -1);
}

// Boards of every density, many with duplicates, against the rules applied literally.
class RecalcMatchesRulesTest : public testing::TestWithParam<int>
{};

TEST_P(RecalcMatchesRulesTest, DerivedValuesMatchNarrowingByPeers)
{
    const int filledPercent = GetParam();
    std::mt19937 random(filledPercent * 7919u);
    for (int round = 0; round < 40; ++round) {
        std::array<int, CellCount> number{};
        CKelroMap board;
        for (int cell = 0; cell < CellCount; ++cell) {
            if (static_cast<int>(random() % 100) < filledPercent) {
                number[cell] = 1 + random() % 9;
            }
            board.SetNumber(cell, number[cell]);
        }
        SCOPED_TRACE(digitsOf(board));
        expectDerivedEqual(board, referenceRecalc(number));
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, RecalcMatchesRulesTest, testing::Values(0, 5, 15, 30, 60, 100));

TEST(KelroMapTest, SolvedGridsAndTheirPartsMatchRules)
{
    // Valid boards: the random boards above almost always hold duplicates.
    CKelroMap board = boardFromText(SolvedGrid);
    std::mt19937 random(5);
    std::array<int, CellCount> number{};
    for (int cell = 0; cell < CellCount; ++cell) {
        number[cell] = SolvedGrid[cell] - '0';
    }
    expectDerivedEqual(board, referenceRecalc(number));
    for (int step = 0; step < 60; ++step) {
        const int cell = static_cast<int>(random() % CellCount);
        number[cell] = 0;
        board.SetNumber(cell, 0);
        expectDerivedEqual(board, referenceRecalc(number));
    }
}

TEST(KelroMapTest, FullValidBoardIsCompleteWithAllDigitsDone)
{
    const CKelroMap board = boardFromText(SolvedGrid);
    EXPECT_EQ(board.IsComplete(), 1);
    EXPECT_EQ(board.IsDeadEnd(), 0);
    EXPECT_EQ(board.GetEmptyCount(), 0);
    EXPECT_EQ(board.GetCompletedNumbers(), AllDigits);
    for (int cell = 0; cell < CellCount; ++cell) {
        EXPECT_EQ(board.GetCandidates(cell), 1 << (SolvedGrid[cell] - '1'));
    }
}

TEST(KelroMapTest, DuplicateInRowKillsBothCellsAndClearsSummary)
{
    // Cell 0 takes the 3 of cell 1; every 1 still stands nine times.
    CKelroMap board = boardFromText(SolvedGrid);
    board.SetNumber(0, 3);
    EXPECT_EQ(board.IsDeadCell(0), 1);
    EXPECT_EQ(board.IsDeadCell(1), 1);
    EXPECT_EQ(board.GetCandidates(0), 0);
    EXPECT_EQ(board.IsDeadEnd(), 1);
    EXPECT_EQ(board.IsComplete(), 0);
    EXPECT_EQ(board.GetCompletedNumbers(), 0);
    EXPECT_EQ(board.GetEmptyCount(), 0);
}

TEST(KelroMapTest, DuplicateUnitsNameWhereThePeerWithTheSameDigitStands)
{
    // A 7 at cell 0; another in its row (cell 5), one in its box and column (cell 18), one
    // elsewhere (cell 40) that repeats nothing of cell 0.
    CKelroMap board;
    for (const int cell : {0, 5, 18, 40})
        board.SetNumber(cell, 7);
    const auto bit = [](int unit) { return std::uint32_t{1} << unit; };
    EXPECT_EQ(board.GetDuplicateUnits(0), bit(0) | bit(9) | bit(18)); // row 0, column 0, box 0
    EXPECT_EQ(board.GetDuplicateUnits(5), bit(0));                    // row 0
    EXPECT_EQ(board.GetDuplicateUnits(18), bit(9) | bit(18));         // column 0, box 0
    EXPECT_EQ(board.GetDuplicateUnits(40), 0u);
    EXPECT_EQ(board.GetDuplicateUnits(1), 0u) << "an empty cell repeats nothing";
    EXPECT_EQ(board.GetDuplicateUnits(NoCell), 0u);
}

TEST(KelroMapTest, EmptyCellWithoutCandidateIsDeadEnd)
{
    // Row 0 holds 1..8 and column 0 holds the 9.
    CKelroMap board = boardFromText(".12345678 9........" + std::string(62, '.'));
    EXPECT_EQ(board.GetCandidates(0), 0);
    EXPECT_EQ(board.IsDeadCell(0), 1);
    EXPECT_EQ(board.IsDeadEnd(), 1);
}

struct PutCase
{
    const char *Name;
    int Cell;
    int Digit;
    int ExpectedResult;
    int ExpectedNumber; // digit of the cell afterwards

    friend void PrintTo(const PutCase &c, std::ostream *os) { *os << c.Name; }
};

class PutNumberTest : public testing::TestWithParam<PutCase>
{};

// Row 0: 5 3 . . 7 . . . .  with 5 and 3 as givens and 7 an entry; an entered 9 stands below
// cell 2, in its column and box.
CKelroMap putBoard()
{
    CKelroMap board = boardFromText("53..7...." + std::string(72, '.'));
    board.SetNumber(cellAt(1, 2), 9);
    board.SetConst(cellAt(0, 4), 0);
    return board;
}

TEST_P(PutNumberTest, ReturnsResultAndStoresDigit)
{
    const PutCase &c = GetParam();
    CKelroMap board = putBoard();
    const std::string before = digitsOf(board);
    EXPECT_EQ(board.PutNumber(c.Cell, c.Digit), c.ExpectedResult);
    if (c.Cell >= 0 && c.Cell < CellCount) {
        EXPECT_EQ(board.GetNumber(c.Cell), c.ExpectedNumber);
    }
    if (c.ExpectedResult >= PutGivenCell) {
        EXPECT_EQ(digitsOf(board), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PutNumberTest,
                         testing::Values(PutCase{"EmptyCellCandidate", 2, 4, PutPlaced, 4},
                                         PutCase{"EmptyCellPeerHolds", 2, 5, PutNotCandidate, 5},
                                         PutCase{"EmptyCellColumnHolds", 2, 9, PutNotCandidate, 9},
                                         PutCase{"ReplaceWithSameDigit", 4, 7, PutReplaced, 7},
                                         PutCase{"ReplaceWithOtherDigit", 4, 8, PutReplaced, 8},
                                         PutCase{"ReplaceWithPeerDigit", 4, 3, PutNotCandidate, 3},
                                         PutCase{"EraseEntry", 4, 0, PutPlaced, 0},
                                         PutCase{"EraseEmpty", 2, 0, PutPlaced, 0},
                                         PutCase{"GivenCell", 0, 4, PutGivenCell, 5},
                                         PutCase{"EraseGiven", 1, 0, PutGivenCell, 3},
                                         PutCase{"DigitTen", 2, 10, PutBadArgument, 0},
                                         PutCase{"NegativeDigit", 2, -1, PutBadArgument, 0},
                                         PutCase{"NoCell", NoCell, 4, PutBadArgument, 0},
                                         PutCase{"CellAboveBoard", 81, 4, PutBadArgument, 0}),
                         [](const testing::TestParamInfo<PutCase> &info) {
                             return std::string(info.param.Name);
                         });

TEST(KelroMapTest, PutNumberOfPeerDigitStoresItAndSetsDeadEnd)
{
    CKelroMap board = putBoard();
    ASSERT_EQ(board.PutNumber(2, 5), PutNotCandidate);
    EXPECT_EQ(board.IsDeadEnd(), 1);
    EXPECT_EQ(board.IsDeadCell(0), 1);
    EXPECT_EQ(board.IsDeadCell(2), 1);
}

TEST(KelroMapTest, SetNumberChangesGivenThatPutNumberRefuses)
{
    CKelroMap board = putBoard();
    ASSERT_EQ(board.PutNumber(0, 6), PutGivenCell);
    board.SetNumber(0, 6);
    EXPECT_EQ(board.GetNumber(0), 6);
    EXPECT_EQ(board.IsConst(0), 1);
    EXPECT_EQ(board.GetCandidates(2) & (1 << 5), 0);
}

TEST(KelroMapTest, SetNumberAndSetConstIgnoreBadArguments)
{
    CKelroMap board = putBoard();
    const std::string digits = digitsOf(board);
    const std::string flags = constsOf(board);
    board.SetNumber(2, 10);
    board.SetNumber(2, -1);
    board.SetNumber(NoCell, 4);
    board.SetNumber(81, 4);
    board.SetConst(NoCell, 1);
    board.SetConst(81, 1);
    EXPECT_EQ(digitsOf(board), digits);
    EXPECT_EQ(constsOf(board), flags);
}

TEST(KelroMapTest, QuestionMarkCountsAsEmptyAndBlocksCompletion)
{
    CKelroMap board = boardFromText(SolvedGrid);
    board.SetNumber(40, 0);
    board.SetConst(40, 1);
    EXPECT_EQ(board.GetEmptyCount(), 1);
    EXPECT_EQ(board.IsComplete(), 0);
    EXPECT_EQ(board.PutNumber(40, 5), PutGivenCell);

    board.ClearAnswers();
    EXPECT_EQ(board.IsConst(40), 1);
    EXPECT_EQ(board.GetNumber(40), 0);

    board.ClearEmptyConsts();
    EXPECT_EQ(board.IsConst(40), 0);
    EXPECT_EQ(board.IsConst(41), 1);
    EXPECT_EQ(board.PutNumber(40, 5), PutPlaced);
    EXPECT_EQ(board.IsComplete(), 1);
}

TEST(KelroMapTest, ClearAnswersEmptiesEntriesAndKeepsGivens)
{
    CKelroMap board = boardFromText(SolvedGrid, false);
    for (int cell = 0; cell < CellCount; cell += 2) {
        board.SetConst(cell, 1);
    }
    board.ClearAnswers();
    for (int cell = 0; cell < CellCount; ++cell) {
        EXPECT_EQ(board.GetNumber(cell), cell % 2 == 0 ? SolvedGrid[cell] - '0' : 0);
    }
    EXPECT_EQ(board.GetEmptyCount(), 40);
    EXPECT_EQ(board.IsComplete(), 0);
    EXPECT_EQ(board.GetCompletedNumbers(), 0);
}

TEST(KelroMapTest, CopiesTakeDigitsAndFlagsAndRecalculate)
{
    CKelroMap original = putBoard();
    original.PutNumber(2, 5); // a dead end, so the summary differs from a new board's
    const CKelroMap copy(original);
    CKelroMap assigned;
    assigned = original;
    CKelroMap copied;
    copied.CopyFrom(original);
    for (const CKelroMap *board : std::array<const CKelroMap *, 3>{&copy, &assigned, &copied}) {
        EXPECT_EQ(digitsOf(*board), digitsOf(original));
        EXPECT_EQ(constsOf(*board), constsOf(original));
        EXPECT_EQ(board->IsDeadEnd(), 1);
        EXPECT_EQ(board->GetEmptyCount(), original.GetEmptyCount());
        for (int cell = 0; cell < CellCount; ++cell) {
            EXPECT_EQ(board->GetCandidates(cell), original.GetCandidates(cell));
        }
    }
}

TEST(KelroMapTest, SetConstDoesNotEnterDerivedValues)
{
    CKelroMap board = putBoard();
    const std::int32_t before = board.GetCandidates(3);
    board.SetConst(3, 1);
    EXPECT_EQ(board.GetCandidates(3), before);
    EXPECT_EQ(board.GetNumber(3), 0);
    EXPECT_EQ(board.GetEmptyCount(), 77);
}

} // namespace
