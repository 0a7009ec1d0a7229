/*
 * Pins down the collection file format byte by byte, together with the reader and writer that
 * handle it. Helpers build two sample files from hexadecimal, one of 248 bytes and one of 434; the
 * tests overwrite, cut or extend them at fixed offsets and compare the reader's result, the
 * collection and the bytes written back. Strings in memory are followed by streams that fail or
 * cannot seek, and these by real files with progress reports and extensions. The offsets hold only
 * while the helpers keep their layout, so a change to a sample file moves the numbers used in the
 * tests.
 */
#include "collection/boardlinefile.h"
#include "collection/collectionfile.h"
#include "tests/collection/collectiontestutil.h"
#include "tests/testfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string le16(std::uint16_t value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// Low half first: the cast to 16 bits keeps the lower half, and the shift brings the upper one
// down for the second call. 100 becomes 64 00 00 00.
std::string le32(std::uint32_t value)
{
    return le16(static_cast<std::uint16_t>(value)) + le16(static_cast<std::uint16_t>(value >> 16));
}

// Tag of a class that appears for the first time: FFFF, the schema number, the name's length and
// the name without a terminator. CKelroArc takes 2 + 2 + 2 + 9 = 15 bytes, which is why the first
// text field starts at offset 15.
std::string newClass(std::string_view name, std::uint16_t schema)
{
    return le16(0xFFFF) + le16(schema) + le16(static_cast<std::uint16_t>(name.size())) +
           std::string(name);
}

// A collection file with the given raw text fields (prefix included) and no entries.
std::string headerWith(std::string_view infoField, std::string_view passwordField,
                       std::int32_t version = 100, std::int32_t count = 0)
{
    // With two empty texts of one byte each (00), the version is at offset 17, the entry count at
    // 21, and entries begin at 25. Tests that patch the version or the count use these offsets.
    // Both numbers are signed and pass through unsigned only to be cut into bytes.
    return newClass("CKelroArc", 101) + std::string(infoField) + std::string(passwordField) +
           le32(static_cast<std::uint32_t>(version)) + le32(static_cast<std::uint32_t>(count));
}

// The 248-byte file of one empty board with an empty record.
std::string exampleFile()
{
    // The entry's tag starts at 25, the record's at 37 and the board's at 67, with the schemas of
    // the latter two at 39 and 69. The 81 cells take two bytes each, from 82 to 243, and the flag
    // for the current entry fills the last four bytes, from 244. The bytes 80510100 are 0x15180,
    // or 86400.
    return bytesFromHex("FFFF 6500 0900") + "CKelroArc" + bytesFromHex("00 00 64000000 01000000") +
           bytesFromHex("FFFF 6400 0600") + "CKelro" + bytesFromHex("FFFF 6500 0A00") +
           "CKelroInfo" + bytesFromHex("00 00 00000000 80510100 00000000") +
           bytesFromHex("FFFF 6500 0900") + "CKelroMap" + std::string(162, '\0') +
           bytesFromHex("01000000");
}

// The example with a second empty board: 434 bytes, the second entry from offset 248.
std::string twoBoardFile()
{
    std::string file = exampleFile();
    // Raises the entry count to 2. The next line clears the first entry's flag, so that the second
    // entry alone is marked as current.
    file[21] = 2;
    file[244] = 0;
    // Classes and objects share one run of numbers in order of appearance: 1 and 2 are the
    // collection's class and object, 3 and 4 the entry's, 5 and 6 the record's, 7 and 8 the
    // board's. A class seen before is written as its number with the top bit set, so 0380 is
    // 0x8003, the entry class. The second entry takes 6 + 12 + 2 + 162 + 4 = 186 bytes.
    return file + bytesFromHex("0380 0580 00 00 00000000 80510100 00000000 0780") +
           std::string(162, '\0') + bytesFromHex("01000000");
}

constexpr std::size_t SecondEntry = 248;

std::string replaced(std::string file, std::size_t offset, std::string_view bytes)
{
    // Overwrites as many bytes as it is given, so the size and the offsets behind the patch stay
    // as they were. Tests that insert bytes splice with substr instead.
    file.replace(offset, bytes.size(), bytes);
    return file;
}

TEST(CollectionFile, ExampleReadsAsOneCurrentEmptyBoardAndWritesBackTheSameBytes)
{
    const std::string file = exampleFile();
    ASSERT_EQ(file.size(), 248u);
    CollectionRead read = ReadCollection(file, BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    const CKelroArc &arc = *read.Arc;
    EXPECT_EQ(arc.GetCount(), 1);
    EXPECT_EQ(arc.GetVersion(), 100);
    EXPECT_TRUE(arc.GetFileInfo().empty());
    EXPECT_EQ(arc.CheckPassword(), 0);
    ASSERT_EQ(arc.GetCurrent(), arc.GetFirst());
    const CKelroInfo &info = *arc.GetCurrent()->GetInfo();
    EXPECT_TRUE(info.Comment.empty());
    EXPECT_TRUE(info.Solver.empty());
    EXPECT_EQ(info.SolvedDate, 0u);
    EXPECT_EQ(info.SolvingTime, 86400u);
    EXPECT_EQ(arc.GetCurrent()->GetMap()->GetEmptyCount(), 81);
    EXPECT_EQ(WriteCollection(arc, BoardSaveMode::SaveAll), file);

    // A collection built from nothing but defaults gives the same file, so version 100, the
    // solving time of 86400 and the flag of the appended entry are what a new collection starts
    // with.
    CKelroArc fresh;
    fresh.Append(CKelro::Create());
    EXPECT_EQ(WriteCollection(fresh, BoardSaveMode::SaveAll), file);
}

TEST(CollectionFile, LaterEntriesReferToTheirClassesByIndex)
{
    auto arc = arcNamed("abc");
    const std::string file = WriteCollection(*arc, BoardSaveMode::SaveAll);
    // Each later entry: tag, record tag, two one-byte texts, three numbers, board tag.
    const std::size_t second = 248 + 1; // the first comment is one byte long
    // The entry tag is at 249, the record tag at 251 and the board tag at 268. The 19 bytes from
    // first to last are two tags of two bytes, two length bytes, the one letter of the comment and
    // three numbers of four bytes.
    EXPECT_EQ(file.substr(second, 2), bytesFromHex("0380"));
    EXPECT_EQ(file.substr(second + 2, 2), bytesFromHex("0580"));
    EXPECT_EQ(file.substr(second + 4 + 2 + 1 + 12, 2), bytesFromHex("0780"));
    EXPECT_EQ(
        WriteCollection(*ReadCollection(file, BoardSaveMode::SaveAll).Arc, BoardSaveMode::SaveAll),
        file);
}

TEST(CollectionFile, TwoBoardFileReads)
{
    CollectionRead read = ReadCollection(twoBoardFile(), BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(read.Arc->GetCount(), 2);
    EXPECT_EQ(read.Arc->GetCurrent(), read.Arc->GetLast());
}

struct PrefixCase
{
    std::size_t Length;
    const char *Prefix;
};

class CollectionFileTextPrefix : public testing::TestWithParam<PrefixCase>
{};

TEST_P(CollectionFileTextPrefix, UsesTheShortestFormAndReadsBack)
{
    const PrefixCase &c = GetParam();
    CKelroArc arc;
    arc.SetFileInfo(std::string(c.Length, 'i'));
    const std::string file = WriteCollection(arc, BoardSaveMode::SaveAll);
    const std::string prefix = bytesFromHex(c.Prefix);
    EXPECT_EQ(file.substr(15, prefix.size()), prefix);
    // The parts are the class tag of 15 bytes, the length prefix, the text, one byte for the empty
    // password and eight for version and count. A text of 254 bytes gives 15 + 1 + 254 + 1 + 8 =
    // 279.
    EXPECT_EQ(file.size(), 15 + prefix.size() + c.Length + 1 + 8);
    CollectionRead read = ReadCollection(file, BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(read.Arc->GetFileInfo(), arc.GetFileInfo());
}

// The lengths lie at the limits of the three forms. One byte serves up to 254, since FF announces
// a two-byte length. That serves up to 65533, since FFFE marks wide text and FFFF announces a
// four-byte length. 65534 is therefore the first to need the prefix of seven bytes.
INSTANTIATE_TEST_SUITE_P(Lengths, CollectionFileTextPrefix,
                         testing::Values(PrefixCase{0, "00"}, PrefixCase{254, "FE"},
                                         PrefixCase{255, "FF FF00"}, PrefixCase{65533, "FF FDFF"},
                                         PrefixCase{65534, "FF FFFF FEFF0000"},
                                         PrefixCase{70000, "FF FFFF 70110100"}));

struct WideCase
{
    const char *Name;
    const char *Field; // prefix and units in hexadecimal
    const char *Text;  // code page 932 bytes in hexadecimal
};

class CollectionFileWideText : public testing::TestWithParam<WideCase>
{};

TEST_P(CollectionFileWideText, IsConvertedToTheCodePage)
{
    const WideCase &c = GetParam();
    CollectionRead read = ReadCollection(headerWith(bytesFromHex(c.Field), bytesFromHex("00")),
                                         BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(read.Arc->GetFileInfo(), bytesFromHex(c.Text));
}

// After the mark FF FEFF the length comes in the same three forms, counted in 16-bit units and not
// in bytes. A character without a place in code page 932 becomes 3F, the question mark: 00E9 does,
// the pair D83D DE00 gives a single one although it counts as two units, and so does the lone
// DC00.
INSTANTIATE_TEST_SUITE_P(
    Texts, CollectionFileWideText,
    testing::Values(WideCase{"ByteCount", "FF FEFF 03 B130 EB30 ED30", "8350 838B 838D"},
                    WideCase{"WordCount", "FF FEFF FF 0200 4100 4200", "41 42"},
                    WideCase{"DwordCount", "FF FEFF FF FFFF 01000000 4100", "41"},
                    WideCase{"Empty", "FF FEFF 00", ""},
                    WideCase{"UnmappableBecomesQuestionMark", "FF FEFF 03 4100 E900 4200",
                             "41 3F 42"},
                    WideCase{"SurrogatePairIsOneCharacter", "FF FEFF 03 3DD8 00DE 4100", "3F 41"},
                    WideCase{"LoneSurrogate", "FF FEFF 02 00DC 4100", "3F 41"}),
    [](const testing::TestParamInfo<WideCase> &info) { return info.param.Name; });

TEST(CollectionFile, WideTextIsWrittenBackInTheCodePage)
{
    const std::string file =
        headerWith(bytesFromHex("FF FEFF 03 B130 EB30 ED30"), bytesFromHex("00"));
    CollectionRead read = ReadCollection(file, BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(WriteCollection(*read.Arc, BoardSaveMode::SaveAll),
              headerWith(bytesFromHex("06 8350 838B 838D"), bytesFromHex("00")));
}

struct CellCase
{
    const char *Pair;
    int Digit;
    int Given;
};

class CollectionFileCell : public testing::TestWithParam<CellCase>
{};

TEST_P(CollectionFileCell, ReadsDigitAndGivenFlag)
{
    const CellCase &c = GetParam();
    CollectionRead read =
        ReadCollection(replaced(exampleFile(), 82, bytesFromHex(c.Pair)), BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    const CKelroMap &board = *read.Arc->GetFirst()->GetMap();
    EXPECT_EQ(board.GetNumber(0), c.Digit);
    EXPECT_EQ(board.IsConst(0), c.Given);
    EXPECT_EQ(board.GetEmptyCount(), c.Digit == 0 ? 81 : 80);
}

// A first byte above 9 reads as an empty cell, and an empty cell loses its given flag: 0A01, FF01,
// 8001 and 0001 come back as 0 and 0. A flag other than zero counts as given, so the FF of 09FF
// reads as 1.
INSTANTIATE_TEST_SUITE_P(Pairs, CollectionFileCell,
                         testing::Values(CellCase{"0A01", 0, 0}, CellCase{"FF01", 0, 0},
                                         CellCase{"8001", 0, 0}, CellCase{"0001", 0, 0},
                                         CellCase{"0500", 5, 0}, CellCase{"0501", 5, 1},
                                         CellCase{"09FF", 9, 1}, CellCase{"0100", 1, 0}));

struct VersionCase
{
    std::int32_t Version;
    FileResult Result;
};

class CollectionFileVersion : public testing::TestWithParam<VersionCase>
{};

TEST_P(CollectionFileVersion, AcceptsOneHundredToOneNinetyNine)
{
    const VersionCase &c = GetParam();
    const std::string file =
        replaced(twoBoardFile(), 17, le32(static_cast<std::uint32_t>(c.Version)));
    CollectionRead read = ReadCollection(file, BoardSaveMode::SaveAll);
    EXPECT_EQ(read.Result, c.Result);
    if (c.Result == FileResult::Ok) {
        EXPECT_EQ(read.Arc->GetVersion(), c.Version);
        EXPECT_EQ(WriteCollection(*read.Arc, BoardSaveMode::SaveAll), file);
    } else {
        EXPECT_EQ(read.Arc, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Versions, CollectionFileVersion,
    testing::Values(VersionCase{100, FileResult::Ok}, VersionCase{150, FileResult::Ok},
                    VersionCase{199, FileResult::Ok}, VersionCase{200, FileResult::BadVersion},
                    VersionCase{99, FileResult::BadVersion}, VersionCase{0, FileResult::BadVersion},
                    VersionCase{-150, FileResult::BadVersion},
                    VersionCase{INT32_MIN, FileResult::BadVersion}));

TEST(CollectionFile, VersionIsCheckedBeforeTheEntries)
{
    // The cut at 30 bytes falls inside the first entry's class tag, which begins at 25. Reading on
    // would end in damage, so the answer BadVersion shows that the version was judged before the
    // first entry.
    const std::string file = replaced(exampleFile(), 17, le32(300)).substr(0, 30);
    EXPECT_EQ(ReadCollection(file, BoardSaveMode::SaveAll).Result, FileResult::BadVersion);
}

struct DamageCase
{
    const char *Name;
    std::string File;
    // GoogleTest finds this friend by argument-dependent lookup and prints the name of a failing
    // case instead of the raw bytes of its file.
    friend void PrintTo(const DamageCase &c, std::ostream *out) { *out << c.Name; }
};

class CollectionFileDamage : public testing::TestWithParam<DamageCase>
{};

TEST_P(CollectionFileDamage, IsReportedAsDamaged)
{
    CollectionRead read = ReadCollection(GetParam().File, BoardSaveMode::SaveAll);
    EXPECT_EQ(read.Result, FileResult::Damaged);
    EXPECT_EQ(read.Arc, nullptr);
}

// Offset 14 is the last letter of the collection's class name; 2, 39 and 69 are schema numbers;
// SecondEntry + 18 is the second board's tag. At SecondEntry, index 5 is a class but the wrong
// one, 8 is an object, 9 is not yet given out, and 0400 points back to the entry already read.
// FF7F announces a four-byte tag, which names a class only with its top bit set. The cut at 400
// falls among the second board's cells, and the one at 431 leaves a single byte of the last flag.
INSTANTIATE_TEST_SUITE_P(
    Files, CollectionFileDamage,
    testing::Values(
        DamageCase{"Empty", ""}, DamageCase{"UnknownClassName", replaced(exampleFile(), 14, "x")},
        DamageCase{"ClassNameOf64Bytes",
                   newClass(std::string(64, 'C'), 101) + std::string(300, '\0')},
        DamageCase{"CollectionSchema100", replaced(exampleFile(), 2, bytesFromHex("64"))},
        DamageCase{"BoardSchema100", replaced(exampleFile(), 69, bytesFromHex("64"))},
        DamageCase{"RecordSchema100", replaced(exampleFile(), 39, bytesFromHex("64"))},
        DamageCase{"TopLevelIsABoard", newClass("CKelroMap", 101) + std::string(300, '\0')},
        DamageCase{"TopLevelByIndex", bytesFromHex("0180") + std::string(300, '\0')},
        DamageCase{"RecordWhereEntryIsExpected",
                   replaced(twoBoardFile(), SecondEntry, bytesFromHex("0580"))},
        DamageCase{"ObjectIndexAsClass",
                   replaced(twoBoardFile(), SecondEntry, bytesFromHex("0880"))},
        DamageCase{"UndefinedClassIndex",
                   replaced(twoBoardFile(), SecondEntry, bytesFromHex("0980"))},
        DamageCase{"ClassIndexZero", replaced(twoBoardFile(), SecondEntry, bytesFromHex("0080"))},
        DamageCase{"NullEntry", replaced(twoBoardFile(), SecondEntry, bytesFromHex("0000"))},
        DamageCase{"ReferenceToEarlierEntry",
                   replaced(twoBoardFile(), SecondEntry, bytesFromHex("0400"))},
        DamageCase{"NullBoard", replaced(twoBoardFile(), SecondEntry + 18, bytesFromHex("0000"))},
        DamageCase{"LongTagWithoutClassBit", twoBoardFile().substr(0, SecondEntry) +
                                                 bytesFromHex("FF7F 03000000") +
                                                 twoBoardFile().substr(SecondEntry + 2)},
        DamageCase{"EntryCountAboveTheBytes", replaced(twoBoardFile(), 21, le32(3))},
        DamageCase{"HugeEntryCount", replaced(twoBoardFile(), 21, le32(0x7FFFFFFF))},
        DamageCase{"HugeTextLength", headerWith(bytesFromHex("FF FFFF FFFFFFFF"), "")},
        DamageCase{"TextLongerThanTheFile", headerWith(bytesFromHex("FF 0001"), "")},
        DamageCase{"HugeWideTextLength", headerWith(bytesFromHex("FF FEFF FF FFFF FFFFFFFF"), "")},
        DamageCase{"WideMarkTwice", headerWith(bytesFromHex("FF FEFF FF FEFF 00"), "")},
        DamageCase{"CutInsideTheLastBoard", twoBoardFile().substr(0, 400)},
        DamageCase{"CutBeforeTheLastFlag", twoBoardFile().substr(0, 431)}),
    [](const testing::TestParamInfo<DamageCase> &info) { return info.param.Name; });

TEST(CollectionFile, EveryCutOfAValidFileIsDamaged)
{
    const std::string file = twoBoardFile();
    // Includes the cut at 248, where the first entry is whole: the count still promises two, so an
    // end between entries is damage as well. The loop stops one byte short of the full file.
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_EQ(ReadCollection(file.substr(0, size), BoardSaveMode::SaveAll).Result,
                  FileResult::Damaged)
            << size;
    }
}

TEST(CollectionFile, LongClassTagIsAccepted)
{
    // 7FFF says that a four-byte tag follows, and 80000003 is the long spelling of 8003, class 3
    // with the top bit set. The tag makes the file four bytes longer, so it is spliced in and not
    // written with replaced().
    const std::string file = twoBoardFile().substr(0, SecondEntry) + bytesFromHex("FF7F 03000080") +
                             twoBoardFile().substr(SecondEntry + 2);
    CollectionRead read = ReadCollection(file, BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(read.Arc->GetCount(), 2);
}

// The file ends with the object graph: whatever else follows is read past, as the described
// reader does, and warned of, since it may be boards that a damaged count left unread.
struct TrailingCase
{
    const char *Name;
    std::string File;
    int Count;
};

class CollectionFileTrailing : public testing::TestWithParam<TrailingCase>
{};

TEST_P(CollectionFileTrailing, ReadsTheBoardsAndWarns)
{
    const CollectionRead read = ReadCollection(GetParam().File, BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(read.Arc->GetCount(), GetParam().Count);
    EXPECT_EQ(read.Warning, ReadWarning::UnreadableEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, CollectionFileTrailing,
    testing::Values(TrailingCase{"Text", exampleFile() + "trailing bytes", 1},
                    TrailingCase{"OneZero", exampleFile() + std::string(1, '\0'), 1},
                    TrailingCase{"TwoFilesJoined", exampleFile() + twoBoardFile(), 1},
                    TrailingCase{"SecondEntryWithoutCount",
                                 twoBoardFile().substr(0, 21) + le32(1) + twoBoardFile().substr(25),
                                 1}),
    [](const testing::TestParamInfo<TrailingCase> &info) { return info.param.Name; });

// A count above the entries runs out of data: damage. One below leaves them after the graph:
// the boards counted are read, and the rest is warned of.
TEST(CollectionFile, CountThatDisagreesWithTheEntriesIsDamageOrAWarning)
{
    for (const std::int32_t count : {3, INT32_MAX}) {
        CollectionRead read =
            ReadCollection(replaced(twoBoardFile(), 21, le32(count)), BoardSaveMode::SaveAll);
        EXPECT_EQ(read.Result, FileResult::Damaged) << count;
    }
    for (const std::int32_t count : {0, -1, 1, INT32_MIN}) {
        CollectionRead read =
            ReadCollection(replaced(twoBoardFile(), 21, le32(count)), BoardSaveMode::SaveAll);
        ASSERT_EQ(read.Result, FileResult::Ok) << count;
        // A negative count is taken as zero: -1 gives an empty collection, with both entries left
        // over as trailing bytes.
        EXPECT_EQ(read.Arc->GetCount(), std::max(count, 0));
        EXPECT_EQ(read.Warning, ReadWarning::UnreadableEnd);
    }
    for (const std::int32_t count : {0, -1, INT32_MIN}) {
        CollectionRead read = ReadCollection(
            headerWith(bytesFromHex("00"), bytesFromHex("00"), 100, count), BoardSaveMode::SaveAll);
        ASSERT_EQ(read.Result, FileResult::Ok) << count;
        EXPECT_EQ(read.Arc->GetCount(), 0);
        // Here nothing follows the header, so a negative count gives no warning by itself; the
        // warning comes from leftover bytes.
        EXPECT_EQ(read.Warning, ReadWarning::None);
    }
}

struct CurrentCase
{
    std::uint32_t first_flag;
    std::uint32_t second_flag;
    int Current;
};

class CollectionFileCurrent : public testing::TestWithParam<CurrentCase>
{};

TEST_P(CollectionFileCurrent, LastFlaggedEntryOrTheFirstBecomesCurrent)
{
    const CurrentCase &c = GetParam();
    std::string file = replaced(twoBoardFile(), 244, le32(c.first_flag));
    file = replaced(file, 430, le32(c.second_flag));
    CollectionRead read = ReadCollection(file, BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(read.Arc->GetCurrent()->GetPosition(), c.Current);
}

// A later flagged entry wins over an earlier one, and values such as 7 or FFFFFFFF count as
// flagged. With no flag at all, as in the first case, the first entry is taken.
INSTANTIATE_TEST_SUITE_P(Flags, CollectionFileCurrent,
                         testing::Values(CurrentCase{0, 0, 1}, CurrentCase{1, 0, 1},
                                         CurrentCase{0, 1, 2}, CurrentCase{1, 1, 2},
                                         CurrentCase{7, 0xFFFFFFFF, 2}));

// A solved board with 30 givens, and the same board with only its givens and two entries, one
// of them a duplicate, plus a "?" mark.
struct SaveModeFixture : testing::Test
{
    SaveModeFixture()
    {
        givens = std::string(30, '1') + std::string(51, '0');
        setBoard(*arc.Append(CKelro::Create())->GetMap(), SolvedGrid, givens);
        partial = std::string(SolvedGrid.substr(0, 30)) + std::string(51, '0');
        // Cells 40 and 41 are neighbours in row 4, so the equal digits clash. They lie past the 30
        // givens, so a mode that keeps only givens drops them.
        partial[40] = '7';
        partial[41] = '7';
        partialGivens = givens;
        // A given flag on an empty cell is how the board represents the question mark.
        partialGivens[50] = '1';
        setBoard(*arc.Append(CKelro::Create())->GetMap(), partial, partialGivens);
        givenDigits = std::string(SolvedGrid.substr(0, 30)) + std::string(51, '0');
        givenOnly = givens;
    }

    // The boards as they come back from a file written in mode and read in mode.
    std::vector<std::string> throughFile(BoardSaveMode writeMode, BoardSaveMode readMode) const
    {
        CollectionRead read = ReadCollection(WriteCollection(arc, writeMode), readMode);
        std::vector<std::string> boards;
        for (const CKelro *entry = read.Arc->GetFirst(); entry; entry = entry->GetNext()) {
            boards.push_back(digitsOf(*entry->GetMap()) + "/" + constsOf(*entry->GetMap()));
        }
        return boards;
    }

    CKelroArc arc;
    std::string givens, partial, partialGivens, givenDigits, givenOnly;
};

TEST_F(SaveModeFixture, WritingKeepsEntriesAsTheModeSays)
{
    const std::string solved = std::string(SolvedGrid) + "/" + givens;
    const std::string entered = partial + "/" + givens; // the "?" mark is not stored
    const std::string givensOnly = givenDigits + "/" + givens;
    EXPECT_EQ(throughFile(BoardSaveMode::SaveAll, BoardSaveMode::SaveAll),
              (std::vector<std::string>{solved, entered}));
    EXPECT_EQ(throughFile(BoardSaveMode::SaveCompleted, BoardSaveMode::SaveAll),
              (std::vector<std::string>{solved, givensOnly}));
    EXPECT_EQ(throughFile(BoardSaveMode::TimeTrial, BoardSaveMode::SaveAll),
              (std::vector<std::string>{givensOnly, givensOnly}));
}

TEST_F(SaveModeFixture, ReadingKeepsEntriesAsTheModeSays)
{
    const std::string solved = std::string(SolvedGrid) + "/" + givens;
    const std::string givensOnly = givenDigits + "/" + givens;
    EXPECT_EQ(throughFile(BoardSaveMode::SaveAll, BoardSaveMode::SaveCompleted),
              (std::vector<std::string>{solved, givensOnly}));
    EXPECT_EQ(throughFile(BoardSaveMode::SaveAll, BoardSaveMode::TimeTrial),
              (std::vector<std::string>{givensOnly, givensOnly}));
}

TEST_F(SaveModeFixture, QuestionMarksAndEntriesAreStoredAsPairs)
{
    const std::string file = WriteCollection(arc, BoardSaveMode::SaveAll);
    // 248 bytes up to the second entry, then entry tag, record tag, two empty texts, three numbers
    // and the board tag: 268. Cell 40 is therefore at 268 + 80 = 348.
    const std::size_t cells = 248 + 2 + 2 + 1 + 1 + 12 + 2; // the second board's cells
    EXPECT_EQ(file.substr(cells + 2 * 40, 4), bytesFromHex("0700 0700"));
    EXPECT_EQ(file.substr(cells + 2 * 50, 2), bytesFromHex("0000"));
    EXPECT_EQ(file.substr(cells, 2), bytesFromHex("0501"));
}

// Random collections go through the file and back to the same bytes.
TEST(CollectionFile, RandomCollectionsRoundTrip)
{
    std::mt19937 random(17);
    const auto randomText = [&](std::size_t maxLength) {
        // The length runs from 0 up to and including maxLength, and the bytes may be zero, so the
        // text must be carried by its length and not by a terminator.
        std::string text(random() % (maxLength + 1), '\0');
        for (char &ch : text) {
            ch = static_cast<char>(random());
        }
        return text;
    };
    for (int round = 0; round < 40; ++round) {
        CKelroArc arc;
        arc.SetFileInfo(randomText(round % 4 == 0 ? 70000 : 300));
        arc.SetPasswordDigest(randomText(80));
        const int count = static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i) {
            CKelro *entry = arc.Append(CKelro::Create());
            CKelroInfo &info = *entry->GetInfo();
            info.Comment = randomText(300);
            info.Solver = randomText(20);
            info.SolvedDate = random();
            info.SolvingTime = random();
            info.Reserved = static_cast<std::int32_t>(random());
            for (int cell = 0; cell < CellCount; ++cell) {
                entry->GetMap()->SetNumber(cell, static_cast<int>(random() % 10));
                entry->GetMap()->SetConst(cell, static_cast<int>(random() % 2));
            }
        }
        if (count > 0) {
            arc.Move(MoveNumber, static_cast<int>(random() % count) + 1);
        }
        const std::string file = WriteCollection(arc, BoardSaveMode::SaveAll);
        CollectionRead read = ReadCollection(file, BoardSaveMode::SaveAll);
        ASSERT_EQ(read.Result, FileResult::Ok);
        EXPECT_EQ(read.Arc->GetCount(), count);
        // Compares bytes and not boards, since a given flag set on an empty cell is a question
        // mark that the file does not store: the boards may differ while the bytes do not.
        EXPECT_EQ(WriteCollection(*read.Arc, BoardSaveMode::SaveAll), file);
    }
}

bool isReaderResult(FileResult result)
{
    return result == FileResult::Ok || result == FileResult::Damaged ||
           result == FileResult::BadVersion;
}

TEST(CollectionFile, RandomBytesNeverBreakTheReader)
{
    std::mt19937 random(4711);
    // The first 15 bytes are a valid class tag for the collection. Odd rounds start with it so
    // that the noise reaches the text lengths and counts behind it; even rounds have noise from
    // the first byte on.
    const std::string header = headerWith("", "").substr(0, 15);
    for (int round = 0; round < 4000; ++round) {
        std::string file = round % 2 ? header : std::string();
        file.resize(file.size() + random() % 700);
        for (std::size_t i = round % 2 ? header.size() : 0; i < file.size(); ++i) {
            file[i] = static_cast<char>(random());
        }
        const CollectionRead read = ReadCollection(file, BoardSaveMode::SaveAll);
        EXPECT_TRUE(isReaderResult(read.Result));
        EXPECT_EQ(read.Arc != nullptr, read.Result == FileResult::Ok);
    }
}

TEST(CollectionFile, DamagedValidFilesNeverBreakTheReader)
{
    std::mt19937 random(99);
    const std::string valid = twoBoardFile();
    for (int round = 0; round < 20000; ++round) {
        std::string file = valid;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) {
            // Up to four bytes change, but the same place may be hit twice or get its old value
            // again, so some files stay valid and Ok is an accepted result here.
            file[random() % file.size()] = static_cast<char>(random());
        }
        const CollectionRead read = ReadCollection(file, BoardSaveMode::SaveAll);
        ASSERT_TRUE(isReaderResult(read.Result));
        if (read.Arc) {
            // The bytes are enough for two boards, so a larger count has to end as damage and not
            // as a bigger collection.
            EXPECT_LE(read.Arc->GetCount(), 2);
        }
    }
}

// A stream that cannot seek, so the reader cannot know how much is left.
class UnsizedBuffer : public std::streambuf
{
public:
    explicit UnsizedBuffer(std::string data, std::size_t failAfter = std::string::npos)
        : Data(std::move(data))
        , FailAfter(failAfter)
    {
        // The get area covers the buffer's own copy of the data, or its first FailAfter bytes;
        // npos is the largest value, so min then picks the full size. seekoff is not overridden,
        // and the default one reports failure, which is what keeps the size unknown to the reader.
        setg(Data.data(), Data.data(), Data.data() + std::min(Data.size(), FailAfter));
    }

protected:
    int_type underflow() override
    {
        // Reached once the get area is used up. The exception makes the istream go bad, which can
        // be told apart from a plain end of data; without a limit the data simply ends.
        if (FailAfter != std::string::npos) {
            throw std::ios_base::failure("device error");
        }
        return traits_type::eof();
    }

private:
    std::string Data;
    std::size_t FailAfter;
};

TEST(CollectionFile, ReadsFromStreams)
{
    std::istringstream sized(twoBoardFile());
    EXPECT_EQ(ReadCollection(sized, BoardSaveMode::SaveAll).Arc->GetCount(), 2);

    UnsizedBuffer buffer(twoBoardFile());
    std::istream unsized(&buffer);
    EXPECT_EQ(ReadCollection(unsized, BoardSaveMode::SaveAll).Arc->GetCount(), 2);
}

TEST(CollectionFile, HugeLengthsInAnUnsizedStreamEndAsDamage)
{
    // A text length of 4294967295 and an entry count of 2147483647, neither of which can be
    // checked against the size of the stream beforehand. The reader has to notice the end of the
    // data instead of working through the claimed length.
    for (const std::string &file : {headerWith(bytesFromHex("FF FFFF FFFFFFFF"), ""),
                                    replaced(twoBoardFile(), 21, le32(0x7FFFFFFF))}) {
        UnsizedBuffer buffer(file);
        std::istream in(&buffer);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ReadCollection(in, BoardSaveMode::SaveAll).Result, FileResult::Damaged);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

TEST(CollectionFile, FailingStreamIsAReadError)
{
    // Byte 100 lies among the first board's cells, 82 to 243. A plain end there would be damage;
    // the exception turns it into a read error.
    UnsizedBuffer buffer(twoBoardFile(), 100);
    std::istream in(&buffer);
    EXPECT_EQ(ReadCollection(in, BoardSaveMode::SaveAll).Result, FileResult::ReadError);
}

class CollectionFileOnDisk : public testing::Test
{
protected:
    void SetUp() override { folder = MakeTestFolder("kelro-collection-"); }
    void TearDown() override { fs::remove_all(folder); }

    std::size_t filesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }

    fs::path folder;
};

TEST_F(CollectionFileOnDisk, WritesAndReadsFiles)
{
    auto arc = arcNamed("abc");
    const fs::path path = folder / "set.kelro";
    ASSERT_EQ(WriteCollectionFile(*arc, path, BoardSaveMode::SaveAll), FileResult::Ok);
    CollectionRead read = ReadCollectionFile(path, BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(orderOf(*read.Arc), "abc");
    EXPECT_EQ(filesInFolder(), 1u);
}

// A large collection reaches the file in many blocks; the file must hold the very bytes of the
// collection written at once, notes block included, in every save mode.
TEST_F(CollectionFileOnDisk, LargeCollectionIsWrittenInBlocksAsAWhole)
{
    CKelroArc arc;
    for (int i = 0; i < 5000; ++i) {
        CKelro *entry = arc.Append(CKelro::Create());
        entry->GetInfo()->Comment = "Board " + std::to_string(i);
        CKelroMap &map = *entry->GetMap();
        for (int cell = 0; cell < CellCount; ++cell) {
            map.SetNumber(cell, (cell * 7 + i) % 10);
            map.SetConst(cell, (cell + i) % 3 == 0 ? 1 : 0);
        }
        if (i % 9 == 0) {
            map.SetNumber(40, 0);
            map.SetNotes(40, 0b101);
        }
    }
    const fs::path path = folder / "large.kelro";
    for (const BoardSaveMode mode :
         {BoardSaveMode::SaveAll, BoardSaveMode::SaveCompleted, BoardSaveMode::TimeTrial}) {
        ASSERT_EQ(WriteCollectionFile(arc, path, mode), FileResult::Ok);
        std::ifstream in(path, std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(written, WriteCollection(arc, mode)) << static_cast<int>(mode);
    }
}

TEST_F(CollectionFileOnDisk, ReplacingKeepsTheFileModeAndFollowsLinks)
{
    const fs::path path = folder / "set.kelro";
    ASSERT_EQ(WriteCollectionFile(*arcNamed("a"), path, BoardSaveMode::SaveAll), FileResult::Ok);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = folder / "link.kelro";
    fs::create_symlink(path, link);
    // Writing through the link must change the content of its target and nothing else: the link is
    // still a link, and the target keeps the mode 0640 set above.
    ASSERT_EQ(WriteCollectionFile(*arcNamed("xy"), link, BoardSaveMode::SaveAll), FileResult::Ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(orderOf(*ReadCollectionFile(path, BoardSaveMode::SaveAll).Arc), "xy");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(filesInFolder(), 2u);
}

TEST_F(CollectionFileOnDisk, FileThatCannotBeCreatedIsReported)
{
    EXPECT_EQ(WriteCollectionFile(*arcNamed("a"), folder / "missing" / "set.kelro",
                                  BoardSaveMode::SaveAll),
              FileResult::CannotWrite);
    EXPECT_EQ(WriteCollectionFile(*arcNamed("a"), folder, BoardSaveMode::SaveAll),
              FileResult::CannotWrite);
    EXPECT_EQ(filesInFolder(), 0u);
}

TEST_F(CollectionFileOnDisk, OpenAndReadFailuresAreTold)
{
    EXPECT_EQ(ReadCollectionFile(folder / "none.kelro", BoardSaveMode::SaveAll).Result,
              FileResult::CannotOpen);
    EXPECT_EQ(ReadTextFile(folder / "none.txt").Result, FileResult::CannotOpen);
    // A folder named like a game file is no file at all: refused before anything is read.
    EXPECT_EQ(ReadCollectionFile(folder, BoardSaveMode::SaveAll).Result, FileResult::NotAFile);
    EXPECT_EQ(ReadTextFile(folder).Result, FileResult::NotAFile);
    EXPECT_EQ(FileResultMessage(FileResult::NotAFile), "ファイルが開けません。");
}

TEST_F(CollectionFileOnDisk, PipeIsRefusedWithoutWaitingForAWriter)
{
    const auto pipe = folder / "pipe.kelro";
    // Opening a pipe for reading normally waits until a writer opens it, and there is none here,
    // so a reader that opened it plainly would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(ReadCollectionFile(pipe, BoardSaveMode::SaveAll).Result, FileResult::NotAFile);
    EXPECT_EQ(ReadTextFile(pipe).Result, FileResult::NotAFile);
}

// Boards of givens only, so that every kind of file holds all of them.
std::unique_ptr<CKelroArc> givenBoards(int count)
{
    constexpr std::string_view Grid = "534678912672195348198342567859761423426853791713924856961"
                                      "537284287419635345286179";
    auto arc = std::make_unique<CKelroArc>();
    for (int i = 0; i < count; ++i) {
        CKelro *entry = arc->Append(CKelro::Create());
        entry->GetInfo()->Comment = "Board " + std::to_string(i + 1);
        for (int cell = 0; cell < CellCount; ++cell) {
            // Picks 27 cells per board, as 7 leaves 1 when divided by 3: board 0 has cells 0, 3, 6
            // and so on, board 1 has 2, 5, 8. The pattern repeats after three boards, and the
            // numbered comments tell them apart.
            const bool given = (cell * 7 + i) % 3 == 0;
            entry->GetMap()->SetNumber(cell, given ? Grid[std::size_t(cell)] - '0' : 0);
            entry->GetMap()->SetConst(cell, given ? 1 : 0);
        }
    }
    return arc;
}

// The boards in the text rules: a comment line, the board mark and nine rows each.
std::string textRulesOf(const CKelroArc &arc)
{
    std::string text;
    for (const CKelro *entry = arc.GetFirst(); entry; entry = entry->GetNext()) {
        text += "$" + entry->GetInfo()->Comment + "\n>\n";
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 9; ++column) {
                text += static_cast<char>('0' + entry->GetMap()->GetNumber(row * 9 + column));
            }
            text += "\n";
        }
    }
    return text;
}

class CollectionFileProgress : public CollectionFileOnDisk
{
protected:
    struct File
    {
        fs::path Path;
        std::size_t Size;
    };

    static constexpr int Boards = 4000;
    static constexpr std::size_t Block = 64 * 1024;

    // A collection file, a text file and a file of board lines, which is read twice: the text
    // rules find no board in it.
    std::vector<File> WriteFiles()
    {
        const std::unique_ptr<CKelroArc> arc = givenBoards(Boards);
        const std::pair<const char *, std::string> contents[] = {
            {"many.kelro", WriteCollection(*arc, BoardSaveMode::SaveAll)},
            {"many.txt", textRulesOf(*arc)},
            {"lines.txt", WriteBoardLines(*arc)},
        };
        std::vector<File> files;
        for (const auto &[name, bytes] : contents) {
            // The temporary stream closes at the end of the statement, so the file is complete
            // before a test reads it. The size is taken from the bytes and not from the disk.
            std::ofstream(folder / name, std::ios::binary) << bytes;
            files.push_back({folder / name, bytes.size()});
        }
        return files;
    }

    static CollectionRead Read(const fs::path &path, const ReadProgress &progress)
    {
        if (FileKindOf(path.string()) == FileKind::Collection) {
            return ReadCollectionFile(path, BoardSaveMode::SaveAll, progress);
        }
        return ReadTextFile(path, progress);
    }
};

TEST_F(CollectionFileProgress, CountsTheBytesOfTheFileAndReadsTheSameCollection)
{
    for (const File &file : WriteFiles()) {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> reports;
        const CollectionRead watched =
            Read(file.Path, [&](std::uint64_t done, std::uint64_t total) {
                reports.emplace_back(done, total);
                return true;
            });
        const CollectionRead plain = Read(file.Path, {});
        ASSERT_EQ(watched.Result, FileResult::Ok) << file.Path;
        EXPECT_FALSE(watched.Stopped);
        EXPECT_EQ(watched.Arc->GetCount(), Boards) << file.Path;
        EXPECT_EQ(WriteCollection(*watched.Arc, BoardSaveMode::SaveAll),
                  WriteCollection(*plain.Arc, BoardSaveMode::SaveAll))
            << file.Path;
        // The division drops the part block: a file of 700,000 bytes needs at least 10 reports.
        ASSERT_GE(reports.size(), file.Size / Block) << file.Path;
        for (const auto &[done, total] : reports) {
            // Also holds for the board lines, which are read twice: the total stays at the file's
            // size, and the count does not pass it.
            EXPECT_EQ(total, file.Size);
            EXPECT_LE(done, total);
        }
        EXPECT_GE(reports.back().first + Block, file.Size) << "told up to the last block";
    }
}

TEST_F(CollectionFileProgress, StopEndsTheReadAtOnceWithoutACollection)
{
    for (const File &file : WriteFiles()) {
        int reports = 0;
        // The first report is answered with true and the second with false, so a reader that obeys
        // at once leaves the counter at 2.
        const CollectionRead read =
            Read(file.Path, [&](std::uint64_t, std::uint64_t) { return ++reports < 2; });
        EXPECT_TRUE(read.Stopped) << file.Path;
        EXPECT_EQ(read.Arc, nullptr);
        EXPECT_NE(read.Result, FileResult::Ok);
        EXPECT_EQ(reports, 2) << "nothing more is read once stopped: " << file.Path;
    }
}

struct KindCase
{
    const char *Path;
    FileKind Kind;
};

class CollectionFileKind : public testing::TestWithParam<KindCase>
{};

TEST_P(CollectionFileKind, ComesFromTheExtensionInAnyCase)
{
    EXPECT_EQ(FileKindOf(GetParam().Path), GetParam().Kind) << GetParam().Path;
}

// Only what follows the last dot of the file name counts: a.kelro.bak is not a collection, and the
// dot in /my.folder/test belongs to the folder. A name that is nothing but .kel still counts as
// having the extension, whereas std::filesystem would see a name without one.
INSTANTIATE_TEST_SUITE_P(Names, CollectionFileKind,
                         testing::Values(KindCase{"a.kelro", FileKind::Collection},
                                         KindCase{"BOARDS.KEL", FileKind::Collection},
                                         KindCase{"/x/y.Kelro", FileKind::Collection},
                                         KindCase{".kel", FileKind::Collection},
                                         KindCase{"a.TXT", FileKind::Text},
                                         KindCase{"puzzle", FileKind::Unsupported},
                                         KindCase{"a.doc", FileKind::Unsupported},
                                         KindCase{"/my.folder/test", FileKind::Unsupported},
                                         KindCase{"a.kelro.bak", FileKind::Unsupported},
                                         KindCase{"a.", FileKind::Unsupported},
                                         KindCase{"", FileKind::Unsupported}));

} // namespace
