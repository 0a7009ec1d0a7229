/*
 * Runs the dump, check, convert, export and check-password commands of the tool on files made for
 * the test, and checks exit status, printed text, messages and the files left behind. The common
 * fixture gives a test its own folder; its helpers put raw bytes or a serialized collection there
 * and return the path that goes into the arguments. Fixtures derived from it add parameters for
 * failures, changed file ends, passwords and signals during a save. What the tool writes is read
 * back through the collection reader or compared byte for byte. Status 0 stands for success, 1 for
 * a file that cannot be read, written or used, and 2 for refused arguments.
 */
#include "collection/collectionfile.h"
#include "collection/passworddigest.h"
#include "tests/collection/collectiontestutil.h"
#include "tests/testfolder.h"
#include "tests/tools/toolrunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

// googletest makes a new fixture object for each test, so the folder and the files in it are not
// shared between tests.
class ToolCommands : public testing::Test
{
protected:
    void SetUp() override { folder = MakeTestFolder("kelro-tool-commands-"); }
    void TearDown() override { fs::remove_all(folder); }

    std::string file(const std::string &name, const std::string &bytes) const
    {
        const fs::path path = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before the path is handed to the tool. Binary mode keeps line ends and code page
        // bytes exactly as given; an existing file of that name is overwritten.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // Saves with SaveAll, so player entries and notes reach the file. When a test then passes
    // --save-mode to dump, whatever is absent from the output was dropped while reading, not here.
    std::string collection(const std::string &name, const CKelroArc &arc) const
    {
        return file(name, WriteCollection(arc, BoardSaveMode::SaveAll));
    }

    fs::path folder;
};

// Two boards: the second is current, has a record and a player's entry next to its givens.
std::unique_ptr<CKelroArc> sampleArc()
{
    auto arc = std::make_unique<CKelroArc>();
    arc->SetFileInfo("\x8F\xEE\x95\xF1\r\nback\\slash\ttab\x01\x80");
    arc->Append(CKelro::Create());
    CKelro *second = arc->Append(CKelro::Create());
    CKelroInfo &info = *second->GetInfo();
    info.Comment = "\x83\x52\x83\x81\x83\x93\x83\x67 \xB9\xDE\xB0\xD1 \x95\x5C";
    info.Solver = "Aoi";
    info.SolvedDate = 1700000000;
    info.SolvingTime = 754;
    info.Reserved = -3;
    second->GetMap()->SetNumber(0, 5);
    second->GetMap()->SetConst(0, 1);
    second->GetMap()->SetNumber(1, 3);
    arc->SetCurrent(second);
    return arc;
}

// The cells and const lines that dump prints for a board nobody has touched: 81 zeros each, one
// digit per cell.
std::string emptyBoardLines()
{
    return "cells " + std::string(81, '0') + "\nconst " + std::string(81, '0') + "\n";
}

// Cell 0 holds a given 5 and cell 1 a player's 3, so the cells line starts with 53 but the const
// line with 10. Code page 932 text comes out converted, while line ends, tabs, backslashes,
// control bytes and bytes that are no character come out as escapes. The first board shows the
// values of a fresh entry, among them a solving time of 86400.
TEST_F(ToolCommands, DumpPrintsEveryFieldWithEscapedTexts)
{
    const ToolRun run = runTool({"dump", collection("set.kelro", *sampleArc())});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, "version 100\n"
                       "count 2\n"
                       "current 2\n"
                       "password \n"
                       "info 情報\\r\\nback\\\\slash\\ttab\\x01\\x80\n"
                       "entry 1\n"
                       "comment \n"
                       "solver \n"
                       "solved-date 0\n"
                       "solving-time 86400\n"
                       "reserved 0\n" +
                           emptyBoardLines() +
                           "entry 2\n"
                           "comment コメント ｹﾞｰﾑ 表\n" // the second byte of 表 is no backslash
                           "solver Aoi\n"
                           "solved-date 1700000000\n"
                           "solving-time 754\n"
                           "reserved -3\n"
                           "cells 53" +
                           std::string(79, '0') + "\nconst 1" + std::string(80, '0') + "\n");
}

TEST_F(ToolCommands, DumpPrintsNotesAfterTheConstLineOfBoardsThatHaveThem)
{
    auto arc = sampleArc();
    CKelroMap &second = *arc->GetLast()->GetMap();
    // A cell's notes are printed as a bit mask in which digit n is bit n - 1. Notes 1 and 9 give 1
    // + 256 = 257 for cell 2, and note 4 gives 8 for cell 80.
    second.ToggleNote(2, 1);
    second.ToggleNote(2, 9);
    second.ToggleNote(80, 4);
    std::string notes = "notes 0 0 257";
    // The literal above covers cells 0 to 2; the loop adds cells 3 to 80, which makes 81 values.
    for (int cell = 3; cell < 81; ++cell) {
        notes += cell == 80 ? " 8" : " 0";
    }
    const ToolRun run = runTool({"dump", collection("notes.kelro", *arc)});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string lastConst = "\nconst 1" + std::string(80, '0') + "\n";
    EXPECT_TRUE(run.Out.ends_with(lastConst + notes + "\n")) << run.Out;
    // The first and the last occurrence are at the same place only if the word is printed once.
    // The check above has already shown that it is printed for the second board.
    EXPECT_EQ(run.Out.find("notes"), run.Out.rfind("notes")) << "the first board has no notes";

    // The file still contains the notes; it is reading in mode 2 that leaves them out.
    const ToolRun timeTrial =
        runTool({"dump", "--save-mode", "2", collection("notes.kelro", *arc)});
    EXPECT_EQ(timeTrial.Out.find("notes"), std::string::npos);
}

TEST_F(ToolCommands, SaveModeAppliesToReading)
{
    const std::string path = collection("SET.KEL", *sampleArc());
    const ToolRun run = runTool({"dump", "--save-mode", "2", path});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The player's 3 in cell 1 has become 0 while the given 5 stays. The first board's line is all
    // zeros, so only the second board can match. The capital letters in SET.KEL also show that the
    // extension is matched without regard to case.
    EXPECT_NE(run.Out.find("cells 5" + std::string(80, '0') + "\n"), std::string::npos);
}

TEST_F(ToolCommands, DumpReadsTextFilesAndTheirPasswordDigest)
{
    // An empty text file is a valid collection of no boards for dump, with 0 as the current board.
    // Convert and export instead fail with status 1 when a text has no boards.
    const ToolRun empty = runTool({"dump", file("empty.TXT", "")});
    EXPECT_EQ(empty.Status, 0);
    EXPECT_EQ(empty.Out, "version 100\ncount 0\ncurrent 0\npassword \ninfo \n");

    auto arc = std::make_unique<CKelroArc>();
    arc->SetPasswordDigest("pbkdf2-sha256$1$00$00");
    const ToolRun digest = runTool({"dump", collection("p.kelro", *arc)});
    EXPECT_NE(digest.Out.find("\npassword pbkdf2-sha256$1$00$00\n"), std::string::npos);
}

// One input that no command can read, with the message expected from all of them. Name becomes
// part of the test's name, so it must be unique and hold only letters, digits or underscores.
struct FailureCase
{
    const char *Name;
    const char *File;
    std::string Bytes; // the file is not created when empty
    const char *Message;
};

class ToolCommandFailures : public ToolCommands, public testing::WithParamInterface<FailureCase>
{};

TEST_P(ToolCommandFailures, PrintOnlyTheMessage)
{
    const FailureCase &c = GetParam();
    // With no bytes, only the path is formed and nothing exists there. The case named Folder then
    // gets a directory at that path, so that opening fails although the name exists.
    const std::string path = c.Bytes.empty() ? (folder / c.File).string() : file(c.File, c.Bytes);
    // Name is a plain character pointer, so it is wrapped in a string view to compare the text and
    // not the addresses.
    if (std::string_view(c.Name) == "Folder") {
        fs::create_directory(path);
    }
    // The first element must spell out its type: the element type of a braced list in a
    // range-based for is deduced from it, and the plain braces after it offer nothing to deduce
    // from.
    for (const std::vector<std::string> &args : {std::vector<std::string>{"dump", path},
                                                 {"convert", path, (folder / "out.kelro").string()},
                                                 {"export", path, (folder / "out.txt").string()},
                                                 {"check-password", path}}) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.Status, 1) << args[0];
        EXPECT_EQ(run.Out, "") << args[0];
        // Comparing the whole stream shows that the message is printed once, with one line feed
        // and without a prefix or the path.
        EXPECT_EQ(run.Err, std::string(c.Message) + "\n") << args[0];
    }
    EXPECT_FALSE(fs::exists(folder / "out.kelro"));
    EXPECT_FALSE(fs::exists(folder / "out.txt"));
}

// The extension is judged before the contents: a.doc and puzzle both exist but are reported as
// unsupported, not as damaged. A missing file gets the same message whether its extension is that
// of a collection or of a text.
INSTANTIATE_TEST_SUITE_P(
    Files, ToolCommandFailures,
    testing::Values(
        FailureCase{"Unsupported", "a.doc", "x", "この形式のファイルはサポートしていません。"},
        FailureCase{"NoExtension", "puzzle", "x", "この形式のファイルはサポートしていません。"},
        FailureCase{"CannotOpen", "none.kelro", "", "ファイルが開けません。"},
        FailureCase{"CannotOpenText", "none.txt", "", "ファイルが開けません。"},
        FailureCase{"Damaged", "bad.kelro", "random bytes", "問題集ファイルが壊れています。"},
        FailureCase{"BadVersion", "old.kel",
                    bytesFromHex("FFFF 6500 0900") + "CKelroArc" +
                        bytesFromHex("00 00 C8000000 00000000"),
                    "問題集のバージョンが違います。\nVer 2.0 以降のプログラムをご利用ください。"},
        FailureCase{"Folder", "folder.kelro", "", "ファイルが開けません。"}),
    [](const testing::TestParamInfo<FailureCase> &info) { return info.param.Name; });

// What may follow the boards of a file, changed as damage or another program would change it.
struct TrailerCase
{
    const char *name;
    // Builds the file to test from the bytes without notes and the block that notes add behind
    // them. A case may change, cut or replace the block but must keep the plain bytes, since the
    // test expects all boards to be read.
    std::function<std::string(const std::string &plain, const std::string &block)> file;
    const char *warning;
};

// Expected when the end of the file can still be recognized as a notes block but the block does
// not hold together.
const char *const NotesLost = "ファイルのメモの部分が壊れているため、メモを読み込めませんでした。\n"
                              "問題はすべて読み込みました。\n";
// Expected when the bytes after the boards do not begin as a notes block does, so the tool cannot
// tell what they were.
const char *const UnreadableEnd = "ファイルの終わりの部分を読み込めませんでした。\n"
                                  "問題やメモが欠けているかもしれません。\n";

class ToolTrailers : public ToolCommands, public testing::WithParamInterface<TrailerCase>
{};

// The commands go on with every board and say once, on standard error, what they could not read.
TEST_P(ToolTrailers, CommandsReadEveryBoardAndWarnOnce)
{
    auto arc = sampleArc();
    const std::string plain = collection("plain.kelro", *arc);
    // The note is added after plain.kelro is written, so the two serialized forms differ by the
    // notes block at the end.
    arc->GetFirst()->GetMap()->ToggleNote(4, 2);
    const std::string withNotes = WriteCollection(*arc, BoardSaveMode::SaveAll);
    // The size of the file without notes marks where the block starts: everything before it is
    // boards, everything from it on is the block handed to the case.
    const std::string plainBytes = withNotes.substr(0, fs::file_size(plain));
    const std::string changed =
        file("changed.kelro", GetParam().file(plainBytes, withNotes.substr(plainBytes.size())));
    for (const char *command : {"dump", "check"}) {
        const ToolRun intact = runTool({command, plain});
        const ToolRun run = runTool({command, changed});
        EXPECT_EQ(run.Status, 0) << command;
        // The unreadable notes are dropped, so the output must equal that for the file that never
        // had any.
        EXPECT_EQ(run.Out, intact.Out) << command;
        EXPECT_EQ(run.Err, GetParam().warning) << command;
    }
    const std::string out = (folder / "out.kelro").string();
    const ToolRun convert = runTool({"convert", changed, out});
    EXPECT_EQ(convert.Status, 0);
    EXPECT_EQ(convert.Err, GetParam().warning);
    std::ifstream written(out, std::ios::binary);
    // The boards alone are written: neither the damaged block nor an empty one in its place.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), plainBytes);
    // Writing over the input stays refused for a file that can be read only in part, so the
    // damaged original is not replaced by a shorter one.
    EXPECT_EQ(runTool({"convert", changed, changed}).Status, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ToolTrailers,
    testing::Values(TrailerCase{"SignatureBitFlipped",
                                [](const std::string &plain, std::string block) {
                                    // One flipped bit in the first byte is enough for the block
                                    // not to be recognized, hence the general warning and not the
                                    // one about notes.
                                    block[0] = static_cast<char>(block[0] ^ 1);
                                    return plain + block;
                                },
                                UnreadableEnd},
                    TrailerCase{"CutInsideTheSignature",
                                [](const std::string &plain, const std::string &block) {
                                    // Three bytes are only the beginning of the signature, yet
                                    // they match it as far as they go, so the loss is reported as
                                    // one of notes.
                                    return plain + block.substr(0, 3);
                                },
                                NotesLost},
                    TrailerCase{"LengthMadeSmaller",
                                [](const std::string &plain, std::string block) {
                                    // The signature stays intact and the length behind it no
                                    // longer fits the bytes that follow.
                                    block[8] = static_cast<char>(block[8] - 1);
                                    return plain + block;
                                },
                                NotesLost},
                    TrailerCase{"ChecksumChanged",
                                [](const std::string &plain, std::string block) {
                                    // The checksum is at the very end of the block, so changing
                                    // one bit of the last byte leaves the notes as they were but
                                    // makes the comparison fail.
                                    block.back() = static_cast<char>(block.back() ^ 0x10);
                                    return plain + block;
                                },
                                NotesLost},
                    TrailerCase{
                        "OtherBytesAppended",
                        [](const std::string &plain, const std::string &) { return plain + "XYZ"; },
                        UnreadableEnd}),
    [](const testing::TestParamInfo<TrailerCase> &info) { return info.param.name; });

// Binary data written over a text file, or over the file being read, loses it.
TEST_F(ToolCommands, ConvertRefusesAnOutputThatIsTheInputOrATextFile)
{
    const std::string text = "$c\r\n>\r\n" + std::string(SolvedGrid.substr(0, 9)) + "\r\n";
    const std::string in = file("in.txt", text);
    const std::string kelro = collection("in.kelro", *sampleArc());
    // The outputs are the text itself, a text file that does not exist yet, recognized by its
    // extension in capitals, the collection itself, and the same collection spelled with a "." in
    // its path. The last one is caught only if files are compared and not the strings of their
    // paths.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"convert", in, in},
          {"convert", in, (folder / "out.TXT").string()},
          {"convert", kelro, kelro},
          {"convert", kelro, (folder / "." / "in.kelro").string()}}) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.Status, 2) << args[2];
        EXPECT_NE(run.Err, "") << args[2];
    }
    // The refusal must come before the output is opened, because opening it for writing would
    // already have emptied the input.
    std::ifstream back(in, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(back), {}), text);
    EXPECT_FALSE(fs::exists(folder / "out.TXT"));
    EXPECT_EQ(ReadCollectionFile(kelro, BoardSaveMode::SaveAll).Result, FileResult::Ok);
}

// Where the file system has unnamed files, the file the tool writes has no name until it is
// whole; elsewhere the tool removes its named temporary file when a signal ends it.
enum class FileSystem
{
    WithUnnamedFiles,
    WithoutUnnamedFiles,
};

// Runs each test once for each kind of file system. The one without unnamed files is imitated by a
// library preloaded into the tool.
class ToolKilledWhileSaving : public ToolCommands, public testing::WithParamInterface<FileSystem>
{
protected:
    // The base class must run first, since it makes the folder that the input is written to. The
    // variables are set in this process for the tools started later to inherit; the loader looks
    // at LD_PRELOAD only when a program starts, so the running test is not affected.
    void SetUp() override
    {
        ToolCommands::SetUp();
        if (GetParam() == FileSystem::WithoutUnnamedFiles) {
            ::setenv("LD_PRELOAD", KELRO_NO_UNNAMED_FILES, 1);
            // A sanitizer's own library must come first, which a preloaded one would not.
            const char *options = std::getenv("ASAN_OPTIONS");
            // The value is copied because the pointer from getenv may no longer hold after setenv.
            // An empty optional means the variable was not set, which TearDown must tell apart
            // from set but empty.
            savedOptions = options ? std::optional<std::string>(options) : std::nullopt;
            ::setenv("ASAN_OPTIONS",
                     (savedOptions.value_or("") + ":verify_asan_link_order=0").c_str(), 1);
        }
        auto arc = std::make_unique<CKelroArc>();
        // The comments alone come to 20000 * 200 = 4,000,000 characters, so that a conversion
        // lasts long enough for the signals to arrive in the middle of it.
        for (int i = 0; i < 20000; ++i) {
            arc->Append(CKelro::Create())->GetInfo()->Comment = std::string(200, 'c');
        }
        in = collection("in.kelro", *arc);
        out = (folder / "out.kelro").string();
    }

    void TearDown() override
    {
        if (GetParam() == FileSystem::WithoutUnnamedFiles) {
            ::unsetenv("LD_PRELOAD");
            // Puts back the earlier options, or removes the variable if there was none, so that
            // later tests in this process do not inherit the change.
            if (savedOptions) {
                ::setenv("ASAN_OPTIONS", savedOptions->c_str(), 1);
            } else {
                ::unsetenv("ASAN_OPTIONS");
            }
        }
        ToolCommands::TearDown();
    }

    // Starts convert attempts times and ends each with signal after a growing delay; every other
    // attempt replaces the output, the others make it anew.
    void killWhileConverting(int attempts, const std::function<int(int attempt)> &signal)
    {
        // The delay grows by 3 ms per attempt: with 40 attempts it runs from 0 to 117 ms, so
        // signals fall at different stages of reading and writing.
        for (int attempt = 0; attempt < attempts; ++attempt) {
            if (attempt % 2 == 0) {
                fs::remove(out);
            }
            // Started without waiting for its end, unlike runTool, so that the signal can arrive
            // while it works. A failed assertion below leaves only this helper, not the calling
            // test.
            const int pid = startTool({"convert", in, out});
            ASSERT_GT(pid, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 3));
            ::kill(pid, signal(attempt));
            // The child must be waited for before its files are looked at. Its pid also stays
            // reserved until then, so the signal cannot reach another process even if the tool has
            // already finished. The status is not checked, because finishing in time is as valid
            // as being killed.
            int status = 0;
            ::waitpid(pid, &status, 0);
            // No output is fine if the signal came early; an output that exists must be complete,
            // be it new or left by an earlier attempt.
            if (fs::exists(out)) {
                EXPECT_EQ(ReadCollectionFile(out, BoardSaveMode::SaveAll).Result, FileResult::Ok);
            }
        }
    }

    void expectOnlyInputAndOutput() const
    {
        // A missing output passes too; only further names in the folder fail.
        for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
            EXPECT_TRUE(entry.path() == fs::path(in) || entry.path() == fs::path(out))
                << entry.path();
        }
    }

    std::string in;
    std::string out;
    std::optional<std::string> savedOptions;
};

TEST_P(ToolKilledWhileSaving, BySignalLeavesNoTemporaryFile)
{
    // The choice follows the same parity as the removal of the output: SIGTERM meets attempts that
    // start without an output file, SIGINT those that may find one to replace.
    killWhileConverting(40, [](int attempt) { return attempt % 2 == 0 ? SIGTERM : SIGINT; });
    expectOnlyInputAndOutput();
}

// A named file cannot be removed after a kill; the output is whole in any case.
TEST_P(ToolKilledWhileSaving, OutrightKeepsTheOutputWholeAndWithUnnamedFilesLeavesNothing)
{
    // SIGKILL cannot be caught, so no cleanup in the tool gets to run.
    killWhileConverting(40, [](int) { return SIGKILL; });
    if (GetParam() == FileSystem::WithUnnamedFiles) {
        expectOnlyInputAndOutput();
    }
}

TEST_P(ToolKilledWhileSaving, ConvertStillWritesTheWholeFile)
{
    ASSERT_EQ(runTool({"convert", in, out}).Status, 0);
    // The first run makes the output, the second replaces it; both ways of saving must work on
    // either file system.
    ASSERT_EQ(runTool({"convert", in, out}).Status, 0);
    const CollectionRead read = ReadCollectionFile(out, BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(read.Arc->GetCount(), 20000);
    expectOnlyInputAndOutput();
}

INSTANTIATE_TEST_SUITE_P(FileSystems, ToolKilledWhileSaving,
                         testing::Values(FileSystem::WithUnnamedFiles,
                                         FileSystem::WithoutUnnamedFiles),
                         [](const testing::TestParamInfo<FileSystem> &info) {
                             return info.param == FileSystem::WithUnnamedFiles
                                        ? "WithUnnamedFiles"
                                        : "WithoutUnnamedFiles";
                         });

TEST_F(ToolCommands, ConvertWritesACollectionFile)
{
    std::string rows;
    for (int row = 0; row < 9; ++row) {
        rows += std::string(SolvedGrid.substr(row * 9, 9)) + "\r\n";
    }
    // In this text form the line with * carries the file's information, $ the board's name, and >
    // comes before the nine rows of digits.
    const std::string in = file("in.txt", "*Info\r\n$c\r\n>\r\n" + rows);
    const std::string out = (folder / "out.kelro").string();
    const ToolRun run = runTool({"convert", in, out});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    CollectionRead read = ReadCollectionFile(out, BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(read.Arc->GetFileInfo(), "Info");
    EXPECT_EQ(nameOf(read.Arc->GetFirst()), "c");
    EXPECT_EQ(digitsOf(*read.Arc->GetFirst()->GetMap()), SolvedGrid);
    // The two entries are in.txt and out.kelro.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2) << "no temporary file is left";
}

TEST_F(ToolCommands, ConvertSaveModeAppliesToWriting)
{
    const std::string in = collection("in.kelro", *sampleArc());
    const std::string out = (folder / "out.kelro").string();
    ASSERT_EQ(runTool({"convert", "--save-mode", "1", in, out}).Status, 0);
    // Read with SaveAll so that nothing is dropped here: the player's 3 is absent because mode 1
    // left it out when writing. The solver's name is kept all the same.
    CollectionRead read = ReadCollectionFile(out, BoardSaveMode::SaveAll);
    ASSERT_EQ(read.Result, FileResult::Ok);
    EXPECT_EQ(digitsOf(*read.Arc->GetLast()->GetMap()), "5" + std::string(80, '0'));
    EXPECT_EQ(read.Arc->GetLast()->GetInfo()->Solver, "Aoi");
}

TEST_F(ToolCommands, ConvertReportsFilesItCannotWriteAndKeepsTheOldOne)
{
    const std::string in = collection("in.kelro", *sampleArc());
    // The directory "no" does not exist and is not created by the tool.
    const ToolRun missing = runTool({"convert", in, (folder / "no" / "out.kelro").string()});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_EQ(missing.Err, "ファイルが書けません。\n");

    const std::string old = file("old.kelro", "previous contents");
    // The input is found damaged before the output is touched, so the old file keeps its contents.
    const ToolRun damaged = runTool({"convert", file("bad.kelro", "xx"), old});
    EXPECT_EQ(damaged.Status, 1);
    std::ifstream kept(old, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "previous contents");
}

TEST_F(ToolCommands, ConvertOfATextFileWithoutBoardsWritesNothing)
{
    const ToolRun run =
        runTool({"convert", file("e.txt", "*info only\n"), (folder / "out.kelro").string()});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "ファイルに問題のデータがありません。\n");
    EXPECT_FALSE(fs::exists(folder / "out.kelro"));
}

TEST_F(ToolCommands, ExportWritesTheGivensOfEveryBoardAsLines)
{
    const std::string in = collection("in.kelro", *sampleArc());
    // Only givens are exported, so the player's 3 in cell 1 becomes a dot like an empty cell. A
    // comment follows after one blank, in its stored bytes without conversion; a board without a
    // comment gets no blank at the end.
    const std::string expected = std::string(81, '.') + "\n" + "5" + std::string(80, '.') + " " +
                                 sampleArc()->GetLast()->GetInfo()->Comment + "\n";
    const std::string out = (folder / "out.txt").string();
    const ToolRun run = runTool({"export", in, out});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    std::ifstream written(out, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), expected);

    const ToolRun standardOutput = runTool({"export", in, "-"});
    ASSERT_EQ(standardOutput.Status, 0) << standardOutput.Err;
    EXPECT_EQ(standardOutput.Out, expected);
}

// Export and the text reader must agree on the line form: dots come back as empty cells and the
// text after the blank as the board's name. The player's entry does not survive the trip.
TEST_F(ToolCommands, ExportedLinesOpenAsTheSameBoards)
{
    const std::string in = collection("in.kelro", *sampleArc());
    const std::string out = (folder / "lines.txt").string();
    ASSERT_EQ(runTool({"export", in, out}).Status, 0);
    const CollectionRead read = ReadTextFile(out);
    ASSERT_EQ(read.Result, FileResult::Ok);
    ASSERT_EQ(read.Arc->GetCount(), 2);
    EXPECT_EQ(nameOf(read.Arc->GetLast()), sampleArc()->GetLast()->GetInfo()->Comment);
    EXPECT_EQ(digitsOf(*read.Arc->GetLast()->GetMap()), "5" + std::string(80, '0'));
}

// The lines are written as they are made: export needs little more memory than the collection
// itself, as convert does, and not the whole text besides.
TEST_F(ToolCommands, ExportOfALargeCollectionFitsInTheMemoryConvertNeeds)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer needs more address space than the limit leaves";
#endif
    auto arc = std::make_unique<CKelroArc>();
    CKelroMap board;
    setBoard(board, SolvedGrid, std::string(CellCount, '1'));
    std::uintmax_t lineBytes = 0;
    for (int i = 0; i < 200000; ++i) {
        CKelro *entry = arc->Append(CKelro::Create());
        *entry->GetMap() = board;
        entry->GetInfo()->Comment = "Board " + std::to_string(i + 1);
        // A line is 81 cells, a blank, the comment and a line feed. "Board 1" has 7 characters,
        // which gives 81 + 1 + 7 + 1 = 90 bytes.
        lineBytes += CellCount + 1 + entry->GetInfo()->Comment.size() + 1;
    }
    const std::string in = collection("large.kelro", *arc);
    arc.reset();
    // The collection in memory takes about 1.8 times its file; its lines take another half.
    const std::size_t limitKiB = fs::file_size(in) * 23 / 10 / 1024;
    // The limit is 2.3 times the file, the sum of 1.8 for the collection and 0.5 for its lines. A
    // tool that held both would have nothing left for itself. For a file of 30 MiB the limit is
    // 70656 KiB, or 69 MiB.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"convert", in, (folder / "out.kelro").string()},
          {"export", in, (folder / "out.txt").string()},
          {"export", in, "-"}}) {
        const ToolRun run = runTool(args, "", limitKiB);
        EXPECT_EQ(run.Status, 0) << args[0] << " " << args[2] << ": " << run.Err;
    }
    // The size shows that every line got out, not just that the tool ended with status 0.
    EXPECT_EQ(fs::file_size(folder / "out.txt"), lineBytes);
}

TEST_F(ToolCommands, ExportOfATextFileWithoutBoardsWritesNothing)
{
    const ToolRun run = runTool({"export", file("e.txt", "*info only\n"), "-"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "ファイルに問題のデータがありません。\n");
}

// Input is the exact standard input, line end included. Expected is the whole output, where the
// first line tells whether the file has a password and the second whether the candidate fits.
struct PasswordCase
{
    const char *Input;
    bool ProtectedFile;
    const char *Expected;
};

class ToolCheckPassword : public ToolCommands, public testing::WithParamInterface<PasswordCase>
{};

TEST_P(ToolCheckPassword, ReadsTheCandidateFromStandardInput)
{
    const PasswordCase &c = GetParam();
    CKelroArc arc;
    if (c.ProtectedFile) {
        // "ケルロ", derived from its code page 932 bytes.
        arc.SetPasswordDigest(CPasswordDigest::Create("\x83\x50\x83\x8B\x83\x8D", 1000));
    }
    const ToolRun run = runTool({"check-password", collection("p.kelro", arc)}, c.Input);
    // A candidate that does not match is an answer and not an error, so the status is 0 in every
    // case.
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, c.Expected);
}

// One line end, with or without a carriage return, is not part of the candidate, and it may be
// missing. A blank before it does count, so that case does not match. Without a password in the
// file only an empty candidate matches.
INSTANTIATE_TEST_SUITE_P(Inputs, ToolCheckPassword,
                         testing::Values(PasswordCase{"ケルロ\n", true, "protected 1\nmatch 1\n"},
                                         PasswordCase{"ケルロ\r\n", true, "protected 1\nmatch 1\n"},
                                         PasswordCase{"ケルロ", true, "protected 1\nmatch 1\n"},
                                         PasswordCase{"ケルロ \n", true, "protected 1\nmatch 0\n"},
                                         PasswordCase{"", true, "protected 1\nmatch 0\n"},
                                         PasswordCase{"\n", false, "protected 0\nmatch 1\n"},
                                         PasswordCase{"x\n", false, "protected 0\nmatch 0\n"}));

TEST_F(ToolCommands, BadArgumentsAreUsageErrors)
{
    // The file exists and is valid, so a refusal can only come from the arguments: too few or too
    // many paths, a mode out of range or without its value, or an option the command does not
    // know.
    const std::string path = collection("a.kelro", *sampleArc());
    for (const std::vector<std::string> &args : {std::vector<std::string>{"dump"},
                                                 {"dump", path, path},
                                                 {"dump", "--save-mode", "3", path},
                                                 {"dump", "--save-mode"},
                                                 {"dump", "--mode", "1", path},
                                                 {"convert", path},
                                                 {"export", path},
                                                 {"export", "--level", "1", path, path},
                                                 {"check-password"}}) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.Status, 2) << args.back();
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err, "");
    }
}

// A collection whose comment claims 2 GiB, all of them there (a sparse file): more than the
// tool may take when its memory is limited.
void writeHugeComment(const fs::path &path)
{
    auto arc = std::make_unique<CKelroArc>();
    // 70000 characters are too many for a 16-bit length, so the length is stored in four bytes
    // after the marks FF and FFFF. 70000 is 0x11170, which gives 70 11 01 00 with the lowest byte
    // first.
    arc->Append(CKelro::Create())->GetInfo()->Comment = std::string(70000, 'x');
    std::string bytes = WriteCollection(*arc, BoardSaveMode::SaveAll);
    const std::size_t length = bytes.find(bytesFromHex("FF FFFF 70110100"));
    ASSERT_NE(length, std::string::npos);
    // 00 00 00 80 is 0x80000000, or 2 GiB. Seven bytes replace seven, so nothing behind them
    // moves.
    bytes.replace(length, 7, bytesFromHex("FF FFFF 00000080"));
    std::ofstream(path, std::ios::binary) << bytes;
    // Extends the file by 2 GiB of zeros that take no room on disk where sparse files are
    // supported. Without them the comment would run past the end of the file, and the tool could
    // call it damaged instead of running out of memory.
    fs::resize_file(path, (std::uintmax_t{1} << 31) + bytes.size());
}

TEST_F(ToolCommands, CollectionTooLargeForMemorySaysSo)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer needs more address space than the limit leaves";
#endif
    const fs::path huge = folder / "huge.kelro";
    writeHugeComment(huge);
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"dump", huge.string()},
          {"convert", huge.string(), (folder / "out.kelro").string()}}) {
        // 256 * 1024 KiB is 256 MiB, an eighth of what the comment claims.
        const ToolRun run = runTool(args, "", 256 * 1024);
        EXPECT_EQ(run.Status, 1) << args[0];
        EXPECT_EQ(run.Err, "メモリが足りないため、ファイルを読み込めませんでした。\n") << args[0];
    }
    EXPECT_FALSE(fs::exists(folder / "out.kelro"));
}

} // namespace
