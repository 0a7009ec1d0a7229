#pragma once

#include "model/boarddigits.h"
#include "model/forcedfill.h"
#include "model/serialobject.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>

enum class BoardSaveMode : int;

// Result of PutNumber.
enum PutResult : int
{
    PutPlaced = 0,
    PutReplaced = 1,
    PutNotCandidate = 2,
    PutGivenCell = 3,
    PutBadArgument = 4,
};

// Result of the forced fills and the solver.
enum FillResult : int
{
    FillComplete = 1,
    FillRemaining = 2,
    FillDeadEnd = 3,
};

// One 9x9 board: digits, given flags and the values derived from them. Every operation that
// changes a digit ends with a Recalc, so the derived values always match the digits.
class CKelroMap : public CSerialObject
{
public:
    static const CClassRecord ClassRecord;

    CKelroMap();
    CKelroMap(const CKelroMap &other);
    CKelroMap &operator=(const CKelroMap &other);
    virtual ~CKelroMap() = default;

    // Digits and givens only; this board's notes stay. Copying a board takes its notes too.
    void CopyFrom(const CKelroMap &other);

    // Queries; a negative cell gets the fixed answers of the rules.
    int GetNumber(int cell) const;
    std::int32_t GetCandidates(int cell) const;
    int IsConst(int cell) const;
    int IsDeadCell(int cell) const;
    // The units (numbered as in BoardGeometry: rows, columns, boxes) in which a peer holds this
    // cell's digit too, as a bit each; 0 for an empty cell.
    std::uint32_t GetDuplicateUnits(int cell) const;
    int IsDeadEnd() const { return DeadEnd; }
    int IsComplete() const { return Complete; }
    int GetEmptyCount() const { return EmptyCount; }
    std::int32_t GetCompletedNumbers() const { return CompletedNumbers; }

    // Changes.
    void SetNumber(int cell, int digit);
    void SetConst(int cell, int flag);
    int PutNumber(int cell, int digit);
    void ClearAnswers();
    void ClearEmptyConsts();
    void Recalc();
    // Replaces the whole board by a puzzle: every digit 1..9 a given, every other cell empty,
    // unmarked and without notes, with one recalculation.
    void SetGivens(const BoardDigits &givens);

    // Notes (メモ): the player's pencil marks, a digit mask per cell, kept apart from the digits.
    // A cell that holds a digit shows none. A board without notes keeps no storage for them.
    std::int32_t GetNotes(int cell) const;
    bool HasNotes() const;
    void SetNotes(int cell, std::int32_t mask);
    void ToggleNote(int cell, int digit);
    void ClearNotes();
    // The notes of every empty cell without a "?" mark become the digits the rules still allow.
    void FillNotesFromCandidates();
    // The peer rule: a digit placed in a cell is no longer noted in its row, column and box.
    void ErasePeerNotes(int cell, int digit);
    // The stored masks as they are, for the undo history; null when there are none.
    std::unique_ptr<NoteMasks> CopyNotes() const;
    void RestoreNotes(std::unique_ptr<NoteMasks> notes);

    // Forced fills and automatic solving.
    int FillBoxForced();
    int FillRowForced();
    int FillColumnForced();
    int FillCellForced();
    int FillAllForced();
    int TrialStep();
    int AutoSolve();

    // Transforms.
    void Rotate();
    void FlipHorizontal();
    void FlipVertical();
    void SwapNumbers(int a, int b);
    void SwapRows(int a, int b);
    void SwapColumns(int a, int b);
    void MakeComplete();

    // Reads the nine rows of a board from a text file positioned after its ">" line; 1 when
    // they were read, 0 when the board was abandoned (the board then stays as it was).
    int ReadText(std::istream &in);

    // Collection file form: 81 pairs of digit and given flag, filtered by the save mode.
    const CClassRecord &GetRuntimeClass() const override;
    void Store(CArchive &ar) const override;
    void Load(CArchive &ar) override;

private:
    friend BoardDigits DigitsOf(const CKelroMap &board, DigitsTaken taken);

    using UnitOrder = std::array<int, 9>; // unit numbers as a fill scans them
    using UnitMasks = std::array<std::uint32_t, 9>;

    bool HasBlockedCell(const UnitMasks &rows, const UnitMasks &columns,
                        const UnitMasks &boxes) const;
    int SinglePassResult() const;
    int FillUnitsForced(const UnitOrder &units);
    BoardDigits FillDigits() const;
    int TakeFillResult(const CForcedFill &fill, int result);
    int FillAllForcedSeeing(const BoardCandidates &masks);
    BoardCandidates BoardCandidatesNow() const;
    void DropEntriesOnLoad(BoardSaveMode mode, bool everyCellFilled);
    void LoadStartGrid();
    bool SearchComplete(int &calls, const BoardCandidates *masksBefore);
    void Scramble();
    void DropNotesIfEmpty();
    void SwapCellNotes(int a, int b);
    void SwapNoteDigits(int a, int b);
    void RotateNotes();

    // A byte a cell for the digit and for the given flag. The candidate masks are worked out
    // from the digits when asked for, so a board of a large collection costs little more memory
    // than its 162 bytes in the file.
    BoardDigits Number{};
    std::array<std::uint8_t, CellCount> Const{};
    std::uint8_t DeadEnd = 0;
    std::uint8_t Complete = 0;
    std::uint8_t EmptyCount = CellCount;
    std::uint16_t CompletedNumbers = 0;
    std::unique_ptr<NoteMasks> Notes; // null while no cell has notes
};

// Whether the save mode keeps a board's player entries, and with them its notes, in the file.
bool KeepsPlayerEntries(BoardSaveMode mode, const CKelroMap &map);
