// kelro-tool speaks the language of the environment as the game does: English messages for
// every damaged or missing input under LANGUAGE=en, English texts in the collections it makes,
// and Japanese, as ever, where the environment asks for no language the game speaks.

#include "tests/testfolder.h"
#include "tests/tools/toolrunner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace fs = std::filesystem;
using namespace std::string_view_literals;

namespace {

// Environment clears these four before it applies a case's own values, so a language set in the
// shell that runs the tests cannot reach the tool.
const char *const LocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

using Variables = std::vector<std::pair<const char *, const char *>>;

// The language variables for one run; the test's own come back afterwards.
class Environment
{
public:
    // Changes the test process's own environment, which the tool then inherits when runTool spawns
    // it. The old values are copied into strings because a pointer from getenv may not survive the
    // unsetenv that follows. An unset variable is kept as nullopt, apart from one set to an empty
    // string.
    explicit Environment(const Variables &values)
    {
        for (const char *name : LocaleVariables) {
            const char *value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        // Runs only after all four are cleared, since clearing later would wipe the case's values.
        // With {{"LANG", "C"}} the tool sees LANG=C and the other three unset.
        for (const auto &[name, value] : values)
            setenv(name, value, 1);
    }
    ~Environment()
    {
        for (const auto &[name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    // A copy would put the saved values back a second time, perhaps in the middle of another run.
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// The unnamed stream is closed at the end of its statement, so the bytes are in the file before
// the path is handed on. Binary mode keeps "\r\n" as written.
std::string write(const fs::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

struct EnglishCase
{
    const char *Name;
    const char *File;          // made in the test folder, with the contents
    std::string_view Contents; // without data: the file does not exist
    const char *Command;
    const char *Message;
};

class ToolInEnglish : public testing::TestWithParam<EnglishCase>
{
protected:
    fs::path folder = MakeTestFolder("kelro-tool-language-");
    ~ToolInEnglish() override { fs::remove_all(folder); }
};

TEST_P(ToolInEnglish, ReportsTheFailureInEnglish)
{
    const EnglishCase &c = GetParam();
    const fs::path path = folder / c.File;
    // Tests the pointer, not the length: {} gives a null pointer and no file, while an empty
    // literal would still make an empty file.
    if (c.Contents.data())
        write(path, std::string(c.Contents));
    std::vector<std::string> args{c.Command, path.string()};
    // dump takes only its input; the other commands also need an output path, out.txt for export
    // and out.kelro for convert.
    if (std::string_view(c.Command) != "dump")
        args.push_back(
            (folder / (std::string(c.Command) == "export" ? "out.txt" : "out.kelro")).string());
    const Environment english(Variables{{"LANGUAGE", "en"}});
    const ToolRun run = runTool(args);
    // A reported failure ends with 1. ToolRun starts at -1 and keeps it when the tool does not
    // start or is killed by a signal, so a crash fails here.
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, std::string(c.Message) + "\n");
}

// The old.kel bytes need the sv suffix, as they hold zeros at which a plain C string would end.
// Their literal is split before "CKelroArc" because the C is a hex digit and would be read as part
// of the \x00 escape.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ToolInEnglish,
    testing::Values(
        EnglishCase{"Missing", "none.kelro", {}, "dump", "The file cannot be opened."},
        EnglishCase{"MissingText", "none.txt", {}, "convert", "The file cannot be opened."},
        EnglishCase{"Damaged", "bad.kelro", "random bytes", "dump",
                    "The collection file is damaged."},
        EnglishCase{"OtherVersion", "old.kel",
                    "\xFF\xFF\x65\x00\x09\x00"
                    "CKelroArc"
                    "\x00\x00\xC8\x00\x00\x00\x00\x00\x00\x00"sv,
                    "dump",
                    "The collection file is of another version.\nPlease use a program of Ver "
                    "2.0 or later."},
        EnglishCase{"Unsupported", "notes.doc", "x", "convert",
                    "Files of this type are not supported."},
        EnglishCase{"NoBoards", "empty.txt", "no boards\r\n", "export",
                    "The file holds no puzzles."}),
    [](const testing::TestParamInfo<EnglishCase> &info) { return std::string(info.param.Name); });

TEST(ToolLanguage, ACollectionItMakesIsWrittenInEnglish)
{
    const fs::path folder = MakeTestFolder("kelro-tool-language-");
    const std::string out = (folder / "new.kelro").string();
    const Environment english(Variables{{"LANGUAGE", "en"}});
    ASSERT_EQ(runTool({"generate", "--level", "1", "--count", "1", "--seed", "5", out}).Status, 0);
    const ToolRun dump = runTool({"dump", out});
    // The doubled backslashes look for the characters \r\n spelled out: dump prints the line break
    // inside the info text in escaped form, on one line.
    EXPECT_NE(dump.Out.find("info Kelro Beginner collection (1 puzzles, half-turn symmetry)\\r\\n"
                            "Every board has exactly one solution."),
              std::string::npos)
        << dump.Out;
    EXPECT_NE(dump.Out.find("comment Beginner No. 1\n"), std::string::npos) << dump.Out;
    fs::remove_all(folder);
}

struct EnvironmentCase
{
    const char *Name;
    Variables Environment;
    bool English;
};

class ToolLanguageChoice : public testing::TestWithParam<EnvironmentCase>
{};

// A path that does not exist is enough to make the tool speak, so one error line shows which
// language it chose.
TEST_P(ToolLanguageChoice, FollowsTheEnvironmentAsTheGameDoes)
{
    const EnvironmentCase &c = GetParam();
    const Environment environment(c.Environment);
    const ToolRun run = runTool({"dump", "/nonexistent/none.kelro"});
    EXPECT_EQ(run.Err, c.English ? "The file cannot be opened.\n" : "ファイルが開けません。\n");
}

// LC_ALL beats LC_MESSAGES, which beats LANG, and LANGUAGE beats the locale. Its list is read from
// the left, passing over languages the game lacks: "de:en" gives English, "ja:en" Japanese, and
// "de:fr" falls back to Japanese.
INSTANTIATE_TEST_SUITE_P(
    Environments, ToolLanguageChoice,
    testing::Values(
        EnvironmentCase{"Nothing", {}, false}, EnvironmentCase{"C", {{"LANG", "C"}}, false},
        EnvironmentCase{"Japanese", {{"LANG", "ja_JP.UTF-8"}}, false},
        EnvironmentCase{"BritishLang", {{"LANG", "en_GB.UTF-8"}}, true},
        EnvironmentCase{
            "MessagesOverLang", {{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, true},
        EnvironmentCase{
            "AllOverMessages", {{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, false},
        EnvironmentCase{
            "LanguageListOverLocale", {{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "de:en"}}, true},
        EnvironmentCase{"JapaneseFirstInTheList", {{"LANGUAGE", "ja:en"}}, false},
        EnvironmentCase{"NoneSpoken", {{"LANGUAGE", "de:fr"}}, false}),
    [](const testing::TestParamInfo<EnvironmentCase> &info) {
        return std::string(info.param.Name);
    });

} // namespace
