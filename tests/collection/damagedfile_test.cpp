// Collection files cut short at every length and with a byte changed at every offset: the
// reader answers each one with one of its results (the collection, damaged, wrong version)
// and never anything else, on bytes, on streams and on files alike.
#include "collection/collectionfile.h"
#include "collection/passworddigest.h"
#include "tests/collection/collectiontestutil.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::array SaveModes = {BoardSaveMode::SaveAll, BoardSaveMode::SaveCompleted,
                                  BoardSaveMode::TimeTrial};

// A stream that cannot seek, so the reader learns the end of the data only by reaching it.
class UnseekableBuffer : public std::streambuf
{
public:
    explicit UnseekableBuffer(std::string data)
        : Data(std::move(data))
    {
        setg(Data.data(), Data.data(), Data.data() + Data.size());
    }

private:
    std::string Data;
};

enum class ReadPath
{
    Bytes,
    SizedStream,
    UnsizedStream,
};
constexpr std::array ReadPaths = {ReadPath::Bytes, ReadPath::SizedStream, ReadPath::UnsizedStream};

CollectionRead readVia(ReadPath path, const std::string &file, BoardSaveMode mode)
{
    switch (path) {
    case ReadPath::Bytes:
        break;
    case ReadPath::SizedStream: {
        std::istringstream in(file);
        return ReadCollection(in, mode);
    }
    case ReadPath::UnsizedStream: {
        UnseekableBuffer buffer(file);
        std::istream in(&buffer);
        return ReadCollection(in, mode);
    }
    }
    return ReadCollection(file, mode);
}

// The answers a reader may give, with the collection exactly when it succeeded.
::testing::AssertionResult isReaderAnswer(const CollectionRead &read)
{
    const bool known = read.Result == FileResult::Ok || read.Result == FileResult::Damaged ||
                       read.Result == FileResult::BadVersion;
    if (!known) {
        return ::testing::AssertionFailure() << "result " << static_cast<int>(read.Result);
    }
    if ((read.Arc != nullptr) != (read.Result == FileResult::Ok)) {
        return ::testing::AssertionFailure() << "collection present on failure or missing";
    }
    if (read.Result != FileResult::Ok && read.Warning != ReadWarning::None) {
        return ::testing::AssertionFailure() << "warning with a failure";
    }
    return ::testing::AssertionSuccess();
}

// A collection that was read writes back and reads again to the same collection, with a
// current entry exactly when it has entries.
::testing::AssertionResult roundTrips(const CKelroArc &arc, BoardSaveMode mode)
{
    const std::string written = WriteCollection(arc, mode);
    const CollectionRead again = ReadCollection(written, mode);
    if (again.Result != FileResult::Ok) {
        return ::testing::AssertionFailure() << "written collection does not read back";
    }
    if (WriteCollection(*again.Arc, mode) != written) {
        return ::testing::AssertionFailure() << "collection changed on the way back";
    }
    if ((arc.GetCurrent() == nullptr) != (arc.GetCount() == 0)) {
        return ::testing::AssertionFailure() << "current entry and count disagree";
    }
    return ::testing::AssertionSuccess();
}

// The 248-byte file: one empty board with an empty record.
std::string exampleFile()
{
    CKelroArc arc;
    arc.Append(CKelro::Create());
    return WriteCollection(arc, BoardSaveMode::SaveAll);
}

// Seven boards with everything a file can hold: an information text with the word-length
// prefix, a password digest, comments, records, solved and unsolved boards with entries.
std::string largerFile()
{
    CKelroArc arc;
    arc.SetFileInfo(std::string(300, 'i') + "\r\n\x93\xfa\x96\x7b");
    arc.SetPasswordDigest(CPasswordDigest::Create("pass", 1, CPasswordDigest::Salt{7}));
    for (int i = 0; i < 7; ++i) {
        CKelro *entry = arc.Append(CKelro::Create());
        entry->GetInfo()->Comment = std::string(static_cast<std::size_t>(i * 9), 'c');
        if (i % 2 == 0) {
            entry->GetInfo()->Solver = "Solver" + std::to_string(i);
            entry->GetInfo()->SolvedDate = 1700000000u + static_cast<std::uint32_t>(i);
            entry->GetInfo()->SolvingTime = 100u + static_cast<std::uint32_t>(i);
        }
        std::string digits(SolvedGrid);
        std::string givens(CellCount, '1');
        for (int cell = i; cell < CellCount; cell += 3 + i) {
            givens[static_cast<std::size_t>(cell)] = '0';
            if (i % 3 == 1) {
                digits[static_cast<std::size_t>(cell)] = '0';
            }
        }
        setBoard(*entry->GetMap(), digits, givens);
    }
    arc.Move(MoveNumber, 4);
    return WriteCollection(arc, BoardSaveMode::SaveAll);
}

TEST(DamagedCollectionFile, FilesUnderTestHaveTheirExpectedForm)
{
    EXPECT_EQ(exampleFile().size(), 248u);
    const CollectionRead larger = ReadCollection(largerFile(), BoardSaveMode::SaveAll);
    ASSERT_EQ(larger.Result, FileResult::Ok);
    EXPECT_EQ(larger.Arc->GetCount(), 7);
    EXPECT_EQ(larger.Arc->GetCurrent()->GetPosition(), 4);
}

TEST(DamagedCollectionFile, EveryCutIsDamagedOnEveryReadPath)
{
    for (const std::string &file : {exampleFile(), largerFile()}) {
        for (std::size_t size = 0; size < file.size(); ++size) {
            const std::string cut = file.substr(0, size);
            for (const ReadPath path : ReadPaths) {
                for (const BoardSaveMode mode : SaveModes) {
                    const CollectionRead read = readVia(path, cut, mode);
                    ASSERT_EQ(read.Result, FileResult::Damaged)
                        << "size " << size << " of " << file.size() << ", path "
                        << static_cast<int>(path) << ", mode " << static_cast<int>(mode);
                    ASSERT_EQ(read.Arc, nullptr);
                }
            }
        }
    }
}

TEST(DamagedCollectionFile, EveryCutOnDiskIsDamaged)
{
    const fs::path folder = fs::temp_directory_path() / ("kelro-cut-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string file = exampleFile();
    for (std::size_t size = 0; size < file.size(); ++size) {
        const fs::path path = folder / "cut.kelro";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << file.substr(0, size);
        EXPECT_EQ(ReadCollectionFile(path, BoardSaveMode::SaveAll).Result, FileResult::Damaged)
            << size;
    }
    fs::remove_all(folder);
}

// What a changed byte of the example may give, by the field it falls in.
enum class Expect
{
    Damaged,     // the class framing breaks
    AnyAnswer,   // a text length: what follows shifts and may read as anything
    VersionByte, // Ok inside 100..199, else the version error
    CountByte,   // more than one runs out: damage; none leaves the board after the graph
    SameBoard,   // a record number, a cell or the current flag: the board still reads
};

struct Field
{
    std::size_t First;
    std::size_t Last;
    Expect Outcome;
};

constexpr std::array ExampleFields = {
    Field{0, 14, Expect::Damaged},    // class CKelroArc
    Field{15, 16, Expect::AnyAnswer}, // FileInfo, Password lengths
    Field{17, 17, Expect::VersionByte}, Field{18, 20, Expect::VersionByte},
    Field{21, 24, Expect::CountByte},   Field{25, 36, Expect::Damaged}, // class CKelro
    Field{37, 52, Expect::Damaged},                                     // class CKelroInfo
    Field{53, 54, Expect::AnyAnswer},                                   // Comment, Solver lengths
    Field{55, 66, Expect::SameBoard},  // SolvedDate, SolvingTime, Reserved
    Field{67, 81, Expect::Damaged},    // class CKelroMap
    Field{82, 247, Expect::SameBoard}, // cells, current flag
};

Expect expectationAt(std::size_t offset)
{
    for (const Field &field : ExampleFields) {
        if (offset >= field.First && offset <= field.Last) {
            return field.Outcome;
        }
    }
    ADD_FAILURE() << "no field at " << offset;
    return Expect::AnyAnswer;
}

std::int32_t dwordAt(const std::string &file, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(file[offset + i])) << 8 * i;
    }
    return static_cast<std::int32_t>(value);
}

// The cell pair as the reader must take it, before the save mode filters entries.
std::pair<int, int> expectedCell(const std::string &file, int cell)
{
    const int digit = static_cast<signed char>(file[82 + 2 * static_cast<std::size_t>(cell)]);
    if (digit < 1 || digit > 9) {
        return {0, 0};
    }
    return {digit, file[83 + 2 * static_cast<std::size_t>(cell)] != 0 ? 1 : 0};
}

void checkChangedExample(const std::string &file, std::size_t offset, const CollectionRead &read)
{
    switch (expectationAt(offset)) {
    case Expect::Damaged:
        EXPECT_EQ(read.Result, FileResult::Damaged);
        return;
    case Expect::AnyAnswer:
        return;
    case Expect::VersionByte: {
        const std::int32_t version = dwordAt(file, 17);
        EXPECT_EQ(read.Result,
                  version >= 100 && version <= 199 ? FileResult::Ok : FileResult::BadVersion);
        if (read.Arc) {
            EXPECT_EQ(read.Arc->GetVersion(), version);
        }
        return;
    }
    case Expect::CountByte: {
        const std::int32_t count = dwordAt(file, 21);
        if (count > 1) {
            EXPECT_EQ(read.Result, FileResult::Damaged);
            return;
        }
        ASSERT_EQ(read.Result, FileResult::Ok);
        EXPECT_EQ(read.Arc->GetCount(), count == 1 ? 1 : 0);
        EXPECT_EQ(read.Warning, count == 1 ? ReadWarning::None : ReadWarning::UnreadableEnd);
        return;
    }
    case Expect::SameBoard:
        break;
    }
    ASSERT_EQ(read.Result, FileResult::Ok);
    ASSERT_EQ(read.Arc->GetCount(), 1);
    const CKelro *entry = read.Arc->GetCurrent();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetInfo()->SolvedDate, static_cast<std::uint32_t>(dwordAt(file, 55)));
    EXPECT_EQ(entry->GetInfo()->SolvingTime, static_cast<std::uint32_t>(dwordAt(file, 59)));
    EXPECT_EQ(entry->GetInfo()->Reserved, dwordAt(file, 63));
    if (offset >= 82 && offset < 244) {
        const int cell = static_cast<int>(offset - 82) / 2;
        EXPECT_EQ(std::make_pair(entry->GetMap()->GetNumber(cell), entry->GetMap()->IsConst(cell)),
                  expectedCell(file, cell));
    }
}

TEST(DamagedCollectionFile, EveryChangedByteOfTheExampleGivesTheAnswerOfItsField)
{
    const std::string example = exampleFile();
    for (std::size_t offset = 0; offset < example.size(); ++offset) {
        for (int value = 0; value < 256; ++value) {
            std::string file = example;
            if (static_cast<unsigned char>(file[offset]) == value) {
                continue;
            }
            file[offset] = static_cast<char>(value);
            const CollectionRead read = ReadCollection(file, BoardSaveMode::SaveAll);
            ASSERT_TRUE(isReaderAnswer(read)) << "offset " << offset << ", value " << value;
            SCOPED_TRACE(::testing::Message() << "offset " << offset << ", value " << value);
            checkChangedExample(file, offset, read);
            if (read.Arc) {
                ASSERT_TRUE(roundTrips(*read.Arc, BoardSaveMode::SaveAll));
            }
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
    }
}

// The save modes and the read paths agree on every file with bits of one byte flipped, and
// whatever reads writes back to itself.
TEST(DamagedCollectionFile, EveryFlippedByteOfALargerFileGivesAReaderAnswer)
{
    const std::string larger = largerFile();
    for (std::size_t offset = 0; offset < larger.size(); ++offset) {
        // The lowest bit nudges a length or count by one, the highest makes it large or
        // negative, all bits at once turn a zero into 0xFF.
        for (const int flip : {0x01, 0x80, 0xFF}) {
            std::string file = larger;
            file[offset] = static_cast<char>(file[offset] ^ flip);
            SCOPED_TRACE(::testing::Message() << "offset " << offset << ", flip " << flip);
            const FileResult expected = ReadCollection(file, BoardSaveMode::SaveAll).Result;
            for (const BoardSaveMode mode : SaveModes) {
                const CollectionRead read = ReadCollection(file, mode);
                ASSERT_TRUE(isReaderAnswer(read));
                ASSERT_EQ(read.Result, expected) << "mode " << static_cast<int>(mode);
                if (read.Arc && mode == BoardSaveMode::SaveAll) {
                    ASSERT_LE(read.Arc->GetCount(), 7);
                    ASSERT_TRUE(roundTrips(*read.Arc, mode));
                }
            }
            for (const ReadPath path : {ReadPath::SizedStream, ReadPath::UnsizedStream}) {
                const CollectionRead read = readVia(path, file, BoardSaveMode::SaveAll);
                ASSERT_EQ(read.Result, expected) << "path " << static_cast<int>(path);
            }
        }
    }
}

} // namespace
