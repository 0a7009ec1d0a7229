// The player's notes in the collection file: a block after the object graph that a reader of
// the version 2 format never reaches, and that this reader takes as absent when damaged.
#include "collection/collectionfile.h"
#include "collection/crc32.h"
#include "collection/extensionblock.h"
#include "tests/collection/collectiontestutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace {

// The tests loop over these. For the collection built below, SaveAll alone writes a notes block.
constexpr std::array SaveModes = {BoardSaveMode::SaveAll, BoardSaveMode::SaveCompleted,
                                  BoardSaveMode::TimeTrial};

// One digit per cell, 0 for an empty one. Tests below rely on cells 0 to 2 being empty and cell 3
// holding 8.
constexpr std::string_view Puzzle =
    "000826409100000005040001060004300050850070903901500600080004021000205036000683794";

// Writes the masks of all cells as decimal numbers. The space after each keeps neighbours apart,
// so that 1 and 12 cannot look like 11 and 2, and equal strings mean equal notes.
std::string notesOf(const CKelroMap &board)
{
    std::string notes;
    for (int cell = 0; cell < CellCount; ++cell) {
        notes += std::to_string(board.GetNotes(cell)) + " ";
    }
    return notes;
}

// Everything of a collection that the version 2 format holds: texts, records, boards.
std::string plainContentOf(const CKelroArc &arc)
{
    // Notes are left out, so two collections that differ in nothing else give the same text. The
    // current entry goes in as its position, 0 for none.
    std::ostringstream out;
    out << arc.GetFileInfo() << "|" << arc.GetPassword() << "|" << arc.GetVersion() << "|"
        << (arc.GetCurrent() ? arc.GetCurrent()->GetPosition() : 0) << "\n";
    for (const CKelro *entry = arc.GetFirst(); entry; entry = entry->GetNext()) {
        const CKelroInfo &info = *entry->GetInfo();
        out << info.Comment << "|" << info.Solver << "|" << info.SolvedDate << "|"
            << info.SolvingTime << "|" << digitsOf(*entry->GetMap()) << "|"
            << constsOf(*entry->GetMap()) << "\n";
    }
    return out.str();
}

// Three boards: the puzzle with entries and notes, a board without notes, and a solved board.
class NotesFileTest : public testing::Test
{
protected:
    // Builds four boards. The first and the fourth carry notes, the second has none, and the third
    // is solved. Offsets and indices in the block tests depend on this order.
    NotesFileTest()
    {
        arc.SetFileInfo("info");
        CKelroMap &first = *arc.Append(entryNamed("first"))->GetMap();
        setBoard(first, Puzzle, givensOf(Puzzle));
        // The 7 has to be placed before the notes are filled, so that the candidates take it into
        // account.
        first.PutNumber(0, 7);
        first.FillNotesFromCandidates();
        // Cell 8 in the same row already holds a 9, so this note is no candidate. A reader that
        // worked out candidates instead of reading the stored masks would give a different result.
        first.ToggleNote(1, 9);
        CKelroMap &second = *arc.Append(entryNamed("second"))->GetMap();
        setBoard(second, Puzzle, givensOf(Puzzle));
        CKelroMap &third = *arc.Append(entryNamed("third"))->GetMap();
        // The marks are all '0', so every digit of the solved board counts as the player's entry
        // and none as a given.
        setBoard(third, SolvedGrid, std::string(81, '0'));
        CKelroMap &fourth = *arc.Append(entryNamed("fourth"))->GetMap();
        // The note sits in the last cell of an otherwise empty board and would be lost if writer
        // or reader stopped before cell 80.
        fourth.ToggleNote(80, 5);
        // Append made the first entry current; choosing the second lets the comparisons notice a
        // current position that was not carried over.
        arc.SetCurrent(arc.GetFirst()->GetNext());
    }

    // Makes the mark string for setBoard with '1' wherever a digit stands: "000826" becomes
    // "000111".
    static std::string givensOf(std::string_view digits)
    {
        std::string givens;
        for (const char digit : digits) {
            givens += digit == '0' ? '0' : '1';
        }
        return givens;
    }

    // The same collection with every note removed.
    std::string withoutNotes(BoardSaveMode mode)
    {
        // Copies the collection by writing and reading it in SaveAll, which keeps everything, so
        // that the fixture's own notes stay in place. The requested mode applies only to the final
        // write.
        CollectionRead copy =
            ReadCollection(WriteCollection(arc, BoardSaveMode::SaveAll), BoardSaveMode::SaveAll);
        for (CKelro *entry = copy.Arc->GetFirst(); entry; entry = entry->GetNext()) {
            entry->GetMap()->ClearNotes();
        }
        return WriteCollection(*copy.Arc, mode);
    }

    // Tests may change it freely, as GoogleTest constructs a new fixture for each test.
    CKelroArc arc;
};

TEST_F(NotesFileTest, NotesComeBackExactlyWhereTheSaveModeKeepsEntries)
{
    for (const BoardSaveMode mode : SaveModes) {
        SCOPED_TRACE(static_cast<int>(mode));
        const CollectionRead read = ReadCollection(WriteCollection(arc, mode), mode);
        ASSERT_EQ(read.Result, FileResult::Ok);
        // Runs in step with the entries read, so each board is compared with the one it was
        // written from.
        const CKelro *written = arc.GetFirst();
        for (const CKelro *entry = read.Arc->GetFirst(); entry;
             entry = entry->GetNext(), written = written->GetNext()) {
            // Notes share the fate of the player's entries. Where the mode drops those for this
            // board, the notes must equal those of a new board.
            const bool kept = KeepsPlayerEntries(mode, *written->GetMap());
            EXPECT_EQ(notesOf(*entry->GetMap()),
                      kept ? notesOf(*written->GetMap()) : notesOf(CKelroMap()))
                << entry->GetPosition();
        }
    }
}

// A stream that cannot seek, so the reader learns where the data end only by reaching it.
class UnseekableBuffer : public std::streambuf
{
public:
    explicit UnseekableBuffer(std::string data)
        : Data(std::move(data))
    {
        // The whole text becomes the get area. No seek or refill function is overridden, so
        // std::streambuf's defaults apply: seeking fails, and reading past the last byte gives end
        // of file.
        setg(Data.data(), Data.data(), Data.data() + Data.size());
    }

private:
    // Owns the bytes that the get pointers refer to, so it must not change while the buffer is in
    // use.
    std::string Data;
};

// Bytes after the block are no notes of this program's, and could be anything: the reader says
// so, and keeps what the block holds.
TEST_F(NotesFileTest, StreamsOfEitherKindReadTheNotesAndWarnOfTrailingBytes)
{
    const std::string file = WriteCollection(arc, BoardSaveMode::SaveAll);
    for (const std::string &trailing : {std::string(), std::string("x")}) {
        std::istringstream sized(file + trailing);
        UnseekableBuffer buffer(file + trailing);
        std::istream unsized(&buffer);
        for (std::istream *in : {static_cast<std::istream *>(&sized), &unsized}) {
            const CollectionRead read = ReadCollection(*in, BoardSaveMode::SaveAll);
            ASSERT_EQ(read.Result, FileResult::Ok);
            EXPECT_EQ(read.Warning,
                      trailing.empty() ? ReadWarning::None : ReadWarning::UnreadableEnd);
            EXPECT_EQ(notesOf(*read.Arc->GetFirst()->GetMap()), notesOf(*arc.GetFirst()->GetMap()));
            EXPECT_EQ(notesOf(*read.Arc->GetLast()->GetMap()), notesOf(*arc.GetLast()->GetMap()));
        }
    }
}

TEST_F(NotesFileTest, AFileReadInAStricterModeDropsTheNotesWithTheEntries)
{
    const std::string file = WriteCollection(arc, BoardSaveMode::SaveAll);
    // The file does hold the notes, so here it is the reader's own mode that has to discard them.
    const CollectionRead read = ReadCollection(file, BoardSaveMode::TimeTrial);
    ASSERT_EQ(read.Result, FileResult::Ok);
    for (const CKelro *entry = read.Arc->GetFirst(); entry; entry = entry->GetNext()) {
        EXPECT_FALSE(entry->GetMap()->HasNotes());
    }
}

// What precedes the block is byte for byte the file of the collection without notes, so a reader
// of the version 2 format, which stops at the end of the object graph, sees the same boards and
// records; and a collection without notes gets no block at all.
TEST_F(NotesFileTest, AVersionTwoReaderReadsTheSameBoardsAndRecords)
{
    for (const BoardSaveMode mode : SaveModes) {
        SCOPED_TRACE(static_cast<int>(mode));
        const std::string plain = withoutNotes(mode);
        const std::string file = WriteCollection(arc, mode);
        ASSERT_EQ(file.substr(0, plain.size()), plain);
        const std::string block = file.substr(plain.size());
        // The other two modes keep no entries of the first and fourth boards, the ones with notes,
        // so nothing is left to put in a block.
        EXPECT_EQ(block.empty(), mode != BoardSaveMode::SaveAll);
        if (!block.empty()) {
            EXPECT_EQ(block.substr(0, ExtensionSignature.size()), ExtensionSignature);
        }
        const CollectionRead plainRead = ReadCollection(plain, mode);
        const CollectionRead withNotes = ReadCollection(file, mode);
        ASSERT_EQ(plainRead.Result, FileResult::Ok);
        ASSERT_EQ(withNotes.Result, FileResult::Ok);
        EXPECT_EQ(plainContentOf(*plainRead.Arc), plainContentOf(*withNotes.Arc));
    }
}

TEST_F(NotesFileTest, NotesThatWereAllClearedLeaveTheDescribedBytes)
{
    const std::string plain = withoutNotes(BoardSaveMode::SaveAll);
    for (CKelro *entry = arc.GetFirst(); entry; entry = entry->GetNext()) {
        CKelroMap &board = *entry->GetMap();
        for (int cell = 0; cell < CellCount; ++cell) {
            // Sets the masks to 0 one by one instead of calling ClearNotes. The writer must go by
            // the content, so a board whose masks are all 0 counts as one without notes.
            board.SetNotes(cell, 0);
        }
    }
    EXPECT_EQ(WriteCollection(arc, BoardSaveMode::SaveAll), plain);
}

// Overwrites four bytes, lowest first: 0xFFFFFFF0 is stored as F0 FF FF FF. The string must
// already reach to offset + 3.
void putDwordAt(std::string &bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>(value >> 8 * i & 0xFF);
    }
}

// The inverse of putDwordAt. Without the cast to unsigned char, a byte from 0x80 up could be
// extended with one bits and spoil the higher bytes.
std::uint32_t dwordAt(const std::string &bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << 8 * i;
    }
    return value;
}

// The file of the collection without its block, and the block.
class NotesBlockTest : public NotesFileTest
{
protected:
    NotesBlockTest()
        : plain(withoutNotes(BoardSaveMode::SaveAll))
        , block(WriteCollection(arc, BoardSaveMode::SaveAll).substr(plain.size()))
    {}

    // Every board and record of the collection is there, with the notes of the block or none.
    void expectEveryBoard(const CollectionRead &read, bool notesKept) const
    {
        ASSERT_EQ(read.Result, FileResult::Ok);
        EXPECT_EQ(plainContentOf(*read.Arc), plainContentOf(arc));
        const CKelro *written = arc.GetFirst();
        for (const CKelro *entry = read.Arc->GetFirst(); entry;
             entry = entry->GetNext(), written = written->GetNext()) {
            EXPECT_EQ(notesOf(*entry->GetMap()),
                      notesOf(notesKept ? *written->GetMap() : CKelroMap()))
                << entry->GetPosition();
        }
    }

    const std::string plain;
    const std::string block;
};

// Changes inside the block, each told by what the reader must make of it.
struct BlockCase
{
    const char *name;
    std::function<void(std::string &block)> change;
    ReadWarning warning;
    bool notesKept;
};

class DamagedNotesBlockTest : public NotesBlockTest, public testing::WithParamInterface<BlockCase>
{};

TEST_P(DamagedNotesBlockTest, CostsTheNotesAtMostAndNeverABoard)
{
    std::string changed = block;
    GetParam().change(changed);
    const CollectionRead read = ReadCollection(plain + changed, BoardSaveMode::SaveAll);
    expectEveryBoard(read, GetParam().notesKept);
    EXPECT_EQ(read.Warning, GetParam().warning);
}

// Offsets in the block: signature 0..7, payload length 8..11, section name 12..15, section
// size 16..19, board count 20..23, the first board's index 24..27 and its masks from 28.
INSTANTIATE_TEST_SUITE_P(
    Changes, DamagedNotesBlockTest,
    testing::Values(
        BlockCase{"AsWritten", [](std::string &) {}, ReadWarning::None, true},
        BlockCase{"MaskBitFlipped", [](std::string &b) { b[30] ^= 1; }, ReadWarning::NotesLost,
                  false},
        BlockCase{"ChecksumFlipped", [](std::string &b) { b.back() ^= 0x40; },
                  ReadWarning::NotesLost, false},
        BlockCase{"CutShort", [](std::string &b) { b.resize(b.size() - 1); },
                  ReadWarning::NotesLost, false},
        BlockCase{"CutAfterTheLength", [](std::string &b) { b.resize(12); }, ReadWarning::NotesLost,
                  false},
        BlockCase{"HugeLength", [](std::string &b) { putDwordAt(b, 8, 0xFFFFFFF0u); },
                  ReadWarning::NotesLost, false},
        BlockCase{"SignatureCutShort", [](std::string &b) { b.resize(5); }, ReadWarning::NotesLost,
                  false},
        BlockCase{"ShorterLength", [](std::string &b) { putDwordAt(b, 8, dwordAt(b, 8) - 1); },
                  ReadWarning::NotesLost, false},
        // Not recognisably this program's block: what follows the boards may be boards.
        BlockCase{"SignatureBitFlipped", [](std::string &b) { b[0] ^= 1; },
                  ReadWarning::UnreadableEnd, false},
        BlockCase{"SignatureChanged", [](std::string &b) { b[1] = 'k'; },
                  ReadWarning::UnreadableEnd, false},
        BlockCase{"BytesAfterTheBlock", [](std::string &b) { b += "x"; },
                  ReadWarning::UnreadableEnd, true},
        BlockCase{"BlockTwice", [](std::string &b) { b += b; }, ReadWarning::UnreadableEnd, true}),
    [](const testing::TestParamInfo<BlockCase> &info) { return info.param.name; });

// Every bit of the block flipped, and the block cut at every length, on bytes and on streams:
// the boards are always all there, the notes come whole or not at all, and the reader says which.
TEST_F(NotesBlockTest, EveryFlippedBitAndEveryCutKeepsEveryBoard)
{
    const auto readEveryWay = [&](const std::string &changed, ReadWarning warning) {
        const std::string file = plain + changed;
        std::istringstream sized(file);
        UnseekableBuffer buffer(file);
        std::istream unsized(&buffer);
        for (const CollectionRead &read : {ReadCollection(file, BoardSaveMode::SaveAll),
                                           ReadCollection(sized, BoardSaveMode::SaveAll),
                                           ReadCollection(unsized, BoardSaveMode::SaveAll)}) {
            expectEveryBoard(read, false);
            EXPECT_EQ(read.Warning, warning);
        }
    };
    for (std::size_t offset = 0; offset < block.size(); ++offset) {
        for (int bit = 0; bit < 8; ++bit) {
            SCOPED_TRACE(testing::Message() << "offset " << offset << ", bit " << bit);
            std::string flipped = block;
            flipped[offset] = static_cast<char>(flipped[offset] ^ 1 << bit);
            readEveryWay(flipped, offset < ExtensionSignature.size() ? ReadWarning::UnreadableEnd
                                                                     : ReadWarning::NotesLost);
        }
        if (HasFailure()) {
            return;
        }
    }
    for (std::size_t size = 1; size < block.size(); ++size) {
        SCOPED_TRACE(testing::Message() << "cut at " << size);
        readEveryWay(block.substr(0, size), ReadWarning::NotesLost);
        if (HasFailure()) {
            return;
        }
    }
}

// The block with its payload length and checksum made to fit its present payload, so that only
// the content can be wrong.
std::string resealed(std::string block)
{
    // Takes off 12 bytes of signature and length and 4 of checksum. The block must have at least
    // these 16 bytes, or the unsigned subtraction wraps around.
    const std::size_t payloadSize = block.size() - 12 - 4;
    putDwordAt(block, 8, static_cast<std::uint32_t>(payloadSize));
    // The checksum covers the payload alone, neither the signature nor the length field.
    putDwordAt(block, block.size() - 4, Crc32(std::string_view(block).substr(12, payloadSize)));
    return block;
}

struct ContentCase
{
    const char *name;
    // The inserted section has a 4-byte name, the size 3 and "abc", 11 bytes in all; its length is
    // passed because the literal contains zero bytes. It goes in at 12, where the payload starts,
    // and the reader has to step over it by its size.
    std::function<void(std::string &block)> change;
    // False where an index is past the last board (4 of 0 to 3) or not above the one before, or
    // where a count or size claims more than is there.
    bool notesRead;
};

class NotesBlockContentTest : public NotesFileTest, public testing::WithParamInterface<ContentCase>
{};

// The noted boards are the first (index 0) and the fourth (index 3, at offset 24 + 166).
TEST_P(NotesBlockContentTest, NotesAreReadOnlyFromContentThatFits)
{
    const std::string plain = withoutNotes(BoardSaveMode::SaveAll);
    std::string block = WriteCollection(arc, BoardSaveMode::SaveAll).substr(plain.size());
    ASSERT_EQ(dwordAt(block, 24 + 166), 3u);
    GetParam().change(block);
    const CollectionRead read = ReadCollection(plain + resealed(block), BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(notesOf(*read.Arc->GetFirst()->GetMap()),
              GetParam().notesRead ? notesOf(*arc.GetFirst()->GetMap()) : notesOf(CKelroMap()));
    EXPECT_EQ(read.Warning, GetParam().notesRead ? ReadWarning::None : ReadWarning::NotesLost);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, NotesBlockContentTest,
    testing::Values(
        ContentCase{"AsWritten", [](std::string &) {}, true},
        ContentCase{"UnknownSectionFirst",
                    [](std::string &b) { b.insert(12, std::string("XTRA\3\0\0\0abc", 11)); }, true},
        ContentCase{"BoardPastTheEnd", [](std::string &b) { putDwordAt(b, 24 + 166, 4); }, false},
        ContentCase{"BoardsOutOfOrder", [](std::string &b) { putDwordAt(b, 24 + 166, 0); }, false},
        ContentCase{"CountTooHigh", [](std::string &b) { putDwordAt(b, 20, 3); }, false},
        ContentCase{"SectionSizeTooHigh", [](std::string &b) { putDwordAt(b, 16, 1000); }, false},
        ContentCase{"SectionCutShort", [](std::string &b) { b.erase(b.size() - 6, 2); }, false}),
    [](const testing::TestParamInfo<ContentCase> &info) { return info.param.name; });

TEST_F(NotesFileTest, StoredNotesOfFilledCellsAndBitsAboveNineAreDropped)
{
    const std::string plain = withoutNotes(BoardSaveMode::SaveAll);
    std::string block = WriteCollection(arc, BoardSaveMode::SaveAll).substr(plain.size());
    const std::size_t masks = 28;                       // the first board's masks
    block[masks + 2 * 3] = 1;                           // cell 3 holds the given 8
    // The high byte of the mask, as the low one comes first. 0xFE leaves bit 8, the note 9, at 0;
    // the row already has a 9, so the genuine notes of cell 2 remain intact.
    block[masks + 2 * 2 + 1] = static_cast<char>(0xFE); // bits 9 to 15 of cell 2
    const CollectionRead read = ReadCollection(plain + resealed(block), BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    const CKelroMap &board = *read.Arc->GetFirst()->GetMap();
    EXPECT_EQ(board.GetNotes(3), 0);
    // Checks the copied masks too, so that the note is gone there and not just from the answer for
    // a single cell.
    EXPECT_EQ(board.CopyNotes()->at(3), 0);
    EXPECT_EQ(board.GetNotes(2), arc.GetFirst()->GetMap()->GetNotes(2));
}

// Single-bit flips of the board count and bytes appended to each shipped collection: none
// reads as a shorter or longer collection without a word.
// The offset after a text with a BYTE or a BYTE and WORD length prefix.
std::size_t afterText(const std::string &file, std::size_t offset)
{
    // Read as unsigned, since a plain char from 0x80 up may be negative and would pass as a short
    // length.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(file[at]); };
    if (byte(offset) < 0xFF) {
        return offset + 1 + byte(offset);
    }
    // After 0xFF the length follows in two bytes, low one first: FF 2C 01 means 300 characters, so
    // the next field starts at offset + 303.
    return offset + 3 + (byte(offset + 1) | byte(offset + 2) << 8);
}

class ShippedSampleMutationTest : public testing::TestWithParam<const char *>
{
protected:
    std::string sample() const
    {
        // Binary mode keeps the bytes as they are on platforms that translate line ends. A file
        // that cannot be opened gives an empty string.
        std::ifstream in(std::string(KELRO_SAMPLES_DIR) + "/" + GetParam(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// A count made larger runs out of data; one made smaller leaves boards after the graph, which
// the reader reads as the described reader does and warns of.
TEST_P(ShippedSampleMutationTest, EveryFlippedBitOfTheCountIsDamageOrAWarning)
{
    const std::string file = sample();
    const CollectionRead whole = ReadCollection(file, BoardSaveMode::SaveAll);
    ASSERT_EQ(whole.Result, FileResult::Ok);
    const std::size_t count = afterText(file, afterText(file, 15)) + 4; // after the version
    for (int bit = 0; bit < 32; ++bit) {
        std::string flipped = file;
        flipped[count + bit / 8] = static_cast<char>(flipped[count + bit / 8] ^ (1 << bit % 8));
        const auto stored = static_cast<std::int32_t>(dwordAt(flipped, count));
        for (const BoardSaveMode mode : SaveModes) {
            SCOPED_TRACE(testing::Message()
                         << "bit " << bit << ", mode " << static_cast<int>(mode));
            const CollectionRead read = ReadCollection(flipped, mode);
            if (stored > whole.Arc->GetCount()) {
                EXPECT_EQ(read.Result, FileResult::Damaged);
                continue;
            }
            ASSERT_EQ(read.Result, FileResult::Ok);
            EXPECT_EQ(read.Warning, ReadWarning::UnreadableEnd);
            EXPECT_EQ(read.Arc->GetCount(), std::max(stored, 0));
        }
    }
}

TEST_P(ShippedSampleMutationTest, EveryAppendedByteKeepsEveryBoardAndIsTold)
{
    const std::string file = sample();
    const std::string boards =
        WriteCollection(*ReadCollection(file, BoardSaveMode::SaveAll).Arc, BoardSaveMode::SaveAll);
    for (int value = 0; value < 256; ++value) {
        const CollectionRead read =
            ReadCollection(file + static_cast<char>(value), BoardSaveMode::SaveAll);
        ASSERT_EQ(read.Result, FileResult::Ok) << value;
        EXPECT_EQ(WriteCollection(*read.Arc, BoardSaveMode::SaveAll), boards) << value;
        // A byte that begins the signature is taken for this program's block, cut short.
        EXPECT_EQ(read.Warning, value == static_cast<unsigned char>(ExtensionSignature[0])
                                    ? ReadWarning::NotesLost
                                    : ReadWarning::UnreadableEnd)
            << value;
    }
    const CollectionRead twice = ReadCollection(file + file, BoardSaveMode::SaveAll);
    ASSERT_EQ(twice.Result, FileResult::Ok);
    EXPECT_EQ(twice.Warning, ReadWarning::UnreadableEnd);
    EXPECT_EQ(WriteCollection(*twice.Arc, BoardSaveMode::SaveAll), boards);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, ShippedSampleMutationTest,
    testing::Values("shokyu.kelro", "chukyu.kelro", "jokyu.kelro"),
    [](const testing::TestParamInfo<const char *> &info) {
        // Drops the extension, as a dot is not allowed in a test name: "jokyu.kelro" gives
        // "jokyu".
        return std::string(info.param).substr(0, std::string(info.param).find('.'));
    });

} // namespace
