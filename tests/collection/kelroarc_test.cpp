/*
 * Checks how CKelroArc, an owning linked list of CKelro entries with 1-based positions and one
 * current entry, behaves when entries are added, merged, removed or stepped through. Table-driven
 * tests build a list from a string with one letter per entry, select a current entry, perform one
 * operation, then compare the letters in order and the current entry's letter. Ownership passes
 * through std::unique_ptr, so the tests also check who holds an entry after success and after
 * refusal. The remaining tests cover null or foreign entries, clearing of marks, and destruction
 * of a very long list.
 */
#include "tests/collection/collectiontestutil.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(KelroArc, NewCollectionIsEmptyWithoutCurrent)
{
    CKelroArc arc;
    EXPECT_EQ(arc.GetCount(), 0);
    EXPECT_EQ(arc.GetVersion(), 100);
    EXPECT_EQ(arc.GetFirst(), nullptr);
    EXPECT_EQ(arc.GetLast(), nullptr);
    EXPECT_EQ(arc.GetCurrent(), nullptr);
    for (int direction = 0; direction <= 7; ++direction) {
        // With no entries every direction is refused, and asking for position 1 fails too because
        // nothing stands there.
        EXPECT_EQ(arc.CanMove(direction), 0) << direction;
        EXPECT_EQ(arc.Move(direction, 1), nullptr) << direction;
    }
}

TEST(KelroArc, NewRecordHasNoSolverDateOrTime)
{
    const CKelroInfo info;
    EXPECT_TRUE(info.Comment.empty());
    EXPECT_TRUE(info.Solver.empty());
    EXPECT_EQ(info.SolvedDate, 0u);
    EXPECT_EQ(info.SolvingTime, 86400u);
    EXPECT_EQ(info.Reserved, 0);
    EXPECT_FALSE(info.HasRecord());
}

TEST(KelroArc, AppendMakesOnlyTheFirstEntryCurrent)
{
    CKelroArc arc;
    CKelro *first = arc.Append(entryNamed("a"));
    EXPECT_EQ(arc.GetCurrent(), first);
    CKelro *second = arc.Append(entryNamed("b"));
    // Positions count from 1, so the second entry reports 2.
    EXPECT_EQ(second->GetPosition(), 2);
    EXPECT_EQ(arc.GetCurrent(), first);
    EXPECT_EQ(orderOf(arc), "ab");
}

struct InsertCase
{
    const char *Names;
    int Current; // 1-based, 0 for none
    // Accepted from 1 to count + 1; for three entries 4 appends, while 0 and 5 are refused.
    int Position;
    const char *Order; // nullptr: the insert fails
    // Letter of the current entry afterwards, or "(null)" if there is none.
    const char *current_after;
};

class KelroArcInsert : public testing::TestWithParam<InsertCase>
{};

TEST_P(KelroArcInsert, LinksAtPositionOrRefuses)
{
    const InsertCase &c = GetParam();
    auto arc = arcNamed(c.Names);
    // A Current of 0 goes with an empty list, where there is no entry to select.
    if (c.Current > 0) {
        arc->Move(MoveNumber, c.Current);
    }
    std::unique_ptr<CKelro> entry = entryNamed("x");
    // std::move is just a cast here. The entry leaves this pointer when Insert takes it, which is
    // why a refused entry can still be found in it below.
    CKelro *inserted = arc->Insert(std::move(entry), c.Position);
    if (c.Order == nullptr) {
        EXPECT_EQ(inserted, nullptr);
        ASSERT_NE(entry, nullptr) << "a refused entry stays with the caller";
        EXPECT_EQ(entry->GetOwner(), nullptr);
        // Each name is a single letter, so the untouched order equals the string the list was
        // built from.
        EXPECT_EQ(orderOf(*arc), c.Names);
    } else {
        ASSERT_NE(inserted, nullptr);
        EXPECT_EQ(entry, nullptr);
        EXPECT_EQ(inserted->GetPosition(), c.Position);
        EXPECT_EQ(orderOf(*arc), c.Order);
    }
    EXPECT_EQ(nameOf(arc->GetCurrent()), c.current_after);
}

// The current entry is tracked by identity, not by position: inserting at 1 into "abc" pushes b
// from position 2 to 3, yet b stays current. In an empty list the new entry becomes current.
INSTANTIATE_TEST_SUITE_P(
    Positions, KelroArcInsert,
    testing::Values(InsertCase{"", 0, 1, "x", "x"}, // into an empty one: an append
                    InsertCase{"", 0, 0, nullptr, "(null)"},
                    InsertCase{"", 0, 2, nullptr, "(null)"}, InsertCase{"abc", 2, 1, "xabc", "b"},
                    InsertCase{"abc", 2, 2, "axbc", "b"}, InsertCase{"abc", 2, 3, "abxc", "b"},
                    InsertCase{"abc", 2, 4, "abcx", "b"}, InsertCase{"abc", 2, 5, nullptr, "b"},
                    InsertCase{"abc", 2, 0, nullptr, "b"}, InsertCase{"abc", 2, -1, nullptr, "b"}));

struct InsertAllCase
{
    const char *Names;
    int Current; // 1-based, 0 for none
    const char *Source;
    int Position;
    const char *Order; // nullptr: nothing moves
    const char *first; // the returned entry
    const char *current_after;
};

class KelroArcInsertAll : public testing::TestWithParam<InsertAllCase>
{};

TEST_P(KelroArcInsertAll, MovesTheWholeSourceInItsOrder)
{
    const InsertAllCase &c = GetParam();
    auto arc = arcNamed(c.Names);
    if (c.Current > 0) {
        arc->Move(MoveNumber, c.Current);
    }
    auto source = arcNamed(c.Source);
    CKelro *first = arc->InsertAll(*source, c.Position);
    EXPECT_EQ(nameOf(first), c.first);
    EXPECT_EQ(nameOf(arc->GetCurrent()), c.current_after);
    // A refused position and an empty source end alike: null is returned and both lists keep their
    // entries, so the checks for an emptied source must be skipped.
    if (c.Order == nullptr) {
        EXPECT_EQ(orderOf(*arc), c.Names);
        EXPECT_EQ(orderOf(*source), c.Source);
        return;
    }
    EXPECT_EQ(orderOf(*arc), c.Order);
    EXPECT_EQ(orderOf(*source), "");
    EXPECT_EQ(source->GetCurrent(), nullptr);
}

// For "xyz" into "abcde" at 3, x, y and z take positions 3 to 5 and c shifts to 6. The returned
// entry is x, the first one moved, and b remains current.
INSTANTIATE_TEST_SUITE_P(Positions, KelroArcInsertAll,
                         testing::Values(InsertAllCase{"", 0, "xyz", 1, "xyz", "x", "x"},
                                         InsertAllCase{"abcde", 2, "xyz", 3, "abxyzcde", "x", "b"},
                                         InsertAllCase{"abc", 1, "xy", 1, "xyabc", "x", "a"},
                                         InsertAllCase{"abc", 3, "xy", 4, "abcxy", "x", "c"},
                                         InsertAllCase{"abc", 1, "", 2, nullptr, "(null)", "a"},
                                         InsertAllCase{"abc", 1, "xy", 5, nullptr, "(null)", "a"},
                                         InsertAllCase{"abc", 1, "xy", 0, nullptr, "(null)", "a"}));

TEST(KelroArc, InsertAllOfItselfChangesNothing)
{
    auto arc = arcNamed("abc");
    // Position 2 is valid for three entries, so the refusal comes from source and target being the
    // same list.
    EXPECT_EQ(arc->InsertAll(*arc, 2), nullptr);
    EXPECT_EQ(orderOf(*arc), "abc");
}

TEST(KelroArc, InsertAndAppendRefuseNull)
{
    auto arc = arcNamed("ab");
    std::unique_ptr<CKelro> none;
    // Position 1 would be accepted for a real entry, which leaves the null pointer as the reason
    // for refusal.
    EXPECT_EQ(arc->Insert(std::move(none), 1), nullptr);
    EXPECT_EQ(arc->Append(std::move(none)), nullptr);
    EXPECT_EQ(orderOf(*arc), "ab");
}

struct RemoveCase
{
    const char *Names;
    int Current;
    int Removed;
    const char *Order;
    const char *current_after;
};

class KelroArcRemove : public testing::TestWithParam<RemoveCase>
{};

TEST_P(KelroArcRemove, UnlinksAndChoosesTheNextCurrent)
{
    const RemoveCase &c = GetParam();
    auto arc = arcNamed(c.Names);
    arc->Move(MoveNumber, c.Current);
    CKelro *target = arc->GetFirst();
    // Walks the links instead of calling Move, which would change the current entry under test.
    // Removed must lie within the list, or the walk runs off its end.
    while (target->GetPosition() != c.Removed) {
        target = target->GetNext();
    }
    std::unique_ptr<CKelro> removed = arc->Remove(target);
    // Remove hands ownership back, so target stays valid for as long as removed holds it.
    ASSERT_EQ(removed.get(), target);
    EXPECT_EQ(removed->GetOwner(), nullptr);
    EXPECT_EQ(removed->GetPrev(), nullptr);
    EXPECT_EQ(removed->GetNext(), nullptr);
    EXPECT_EQ(removed->GetPosition(), 0);
    EXPECT_EQ(orderOf(*arc), c.Order);
    EXPECT_EQ(nameOf(arc->GetCurrent()), c.current_after);
}

// Removing the current entry selects its successor, or its predecessor if it was last: b gives way
// to c, but d at the end also gives way to c. Removing another entry leaves the selection alone,
// and removing the sole entry leaves none.
INSTANTIATE_TEST_SUITE_P(
    Entries, KelroArcRemove,
    testing::Values(RemoveCase{"abcd", 2, 2, "acd", "c"}, RemoveCase{"abcd", 4, 4, "abc", "c"},
                    RemoveCase{"abcd", 1, 1, "bcd", "b"}, RemoveCase{"abcd", 4, 1, "bcd", "d"},
                    RemoveCase{"abcd", 1, 3, "abd", "a"}, RemoveCase{"a", 1, 1, "", "(null)"}));

TEST(KelroArc, RemoveAndSetCurrentRefuseForeignEntries)
{
    auto arc = arcNamed("ab");
    auto other = arcNamed("c");
    EXPECT_EQ(arc->Remove(other->GetFirst()), nullptr);
    EXPECT_EQ(arc->Remove(nullptr), nullptr);
    EXPECT_EQ(arc->SetCurrent(other->GetFirst()), nullptr);
    // Null does not clear the selection; a is still current below.
    EXPECT_EQ(arc->SetCurrent(nullptr), nullptr);
    EXPECT_EQ(orderOf(*arc), "ab");
    EXPECT_EQ(orderOf(*other), "c");
    EXPECT_EQ(nameOf(arc->GetCurrent()), "a");
    EXPECT_EQ(arc->SetCurrent(arc->GetLast()), arc->GetLast());
    EXPECT_EQ(nameOf(arc->GetCurrent()), "b");
}

TEST(KelroArc, RemovedEntryCanMoveToAnotherCollection)
{
    auto from = arcNamed("abc");
    auto to = arcNamed("xy");
    while (from->GetCount() > 0) {
        // Move both selects and returns the last entry, so c, b and a come off in turn. Inserting
        // each at 2 gives xcy, xbcy, then xabcy, restoring their original order.
        std::unique_ptr<CKelro> entry = from->Remove(from->Move(MoveLast));
        to->SetCurrent(to->Insert(std::move(entry), 2));
    }
    EXPECT_EQ(orderOf(*to), "xabcy");
    EXPECT_EQ(nameOf(to->GetCurrent()), "a");
    EXPECT_EQ(orderOf(*from), "");
}

struct MoveCase
{
    int Current;
    int Direction;
    int Number;
    int can_move;
    int Result; // position of the entry returned, 0 for null
};

class KelroArcMove : public testing::TestWithParam<MoveCase>
{};

// Five entries a..e; a refused move leaves the current entry alone.
TEST_P(KelroArcMove, MovesFromCurrent)
{
    const MoveCase &c = GetParam();
    auto arc = arcNamed("abcde");
    arc->Move(MoveNumber, c.Current);
    // Must be asked before Move, which changes the entry the answer depends on.
    EXPECT_EQ(arc->CanMove(c.Direction), c.can_move);
    CKelro *moved = arc->Move(c.Direction, c.Number);
    EXPECT_EQ(moved ? moved->GetPosition() : 0, c.Result);
    EXPECT_EQ(arc->GetCurrent()->GetPosition(), c.Result != 0 ? c.Result : c.Current);
}

// CanMove receives no target number and answers 0 for MoveNumber even where Move succeeds, as with
// positions 1 and 5. Numbers 0 and 6 fall outside the five entries and are refused.
INSTANTIATE_TEST_SUITE_P(
    Directions, KelroArcMove,
    testing::Values(MoveCase{3, MoveCurrent, 0, 1, 3}, MoveCase{3, MoveNext, 0, 1, 4},
                    MoveCase{3, MovePrev, 0, 1, 2}, MoveCase{5, MoveNext, 0, 0, 0},
                    MoveCase{1, MovePrev, 0, 0, 0}, MoveCase{3, MoveFirst, 0, 1, 1},
                    MoveCase{3, MoveLast, 0, 1, 5}, MoveCase{3, 3, 0, 0, 0},
                    MoveCase{3, 7, 0, 0, 0}, MoveCase{3, -1, 0, 0, 0},
                    MoveCase{3, MoveNumber, 0, 0, 0}, MoveCase{3, MoveNumber, 6, 0, 0},
                    MoveCase{3, MoveNumber, 1, 0, 1}, MoveCase{3, MoveNumber, 5, 0, 5},
                    MoveCase{1, MoveNumber, 4, 0, 4}, MoveCase{5, MoveNumber, 2, 0, 2}));

TEST(KelroArc, ClearAllEmptyConstsRemovesMarksAndKeepsGivens)
{
    auto arc = arcNamed("ab");
    // The board belongs to b while a is current, so the clearing has to reach beyond the current
    // entry.
    CKelroMap &board = *arc->GetLast()->GetMap();
    board.SetNumber(0, 5);
    // Cell 0 has both a number and the const flag, so it must survive; cell 1 gets the flag
    // without a number.
    board.SetConst(0, 1);
    board.SetConst(1, 1); // a "?" mark
    arc->ClearAllEmptyConsts();
    EXPECT_EQ(board.GetNumber(0), 5);
    EXPECT_EQ(board.IsConst(0), 1);
    EXPECT_EQ(board.IsConst(1), 0);
    EXPECT_EQ(nameOf(arc->GetCurrent()), "a");
}

// If each entry's destructor destroyed the next one, 200000 nested calls could exhaust the stack,
// so the list has to be taken apart iteratively.
TEST(KelroArc, LongCollectionIsDestroyedWithoutDeepRecursion)
{
    auto arc = std::make_unique<CKelroArc>();
    for (int i = 0; i < 200000; ++i) {
        arc->Append(std::make_unique<CKelro>());
    }
    EXPECT_EQ(arc->GetCount(), 200000);
    EXPECT_EQ(arc->Move(MoveNumber, 150000)->GetPosition(), 150000);
    arc.reset();
}

} // namespace
