#include "tools/generatecommand.h"

#include "collection/collectionfile.h"
#include "model/cp932.h"
#include "model/solvers/grading.h"
#include "model/solvers/puzzlebatch.h"
#include "model/translatable.h"
#include "tools/collectionopen.h"
#include "tools/tooltext.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr int ExitNoPuzzle = 1;
constexpr int MaxCount = 10000;

struct GenerateArgs
{
    int Level = 0;
    int Count = 0;
    PuzzleSymmetry Symmetry = PuzzleSymmetry::Point;
    std::optional<std::uint64_t> Seed;
    int RatingLow = 0; // tenths; 0 for ratingHigh takes any
    int RatingHigh = 0;
    bool ByRating = false;
    std::string Path;
};

constexpr int LowestRating = 10;   // 1.0, the last cell of a unit
constexpr int HighestRating = 120; // 12.0, past the nested chains

// "7", "7.2" or "10.5" in tenths, or -1.
int parseTenths(std::string_view text)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view tenth = point == std::string_view::npos ? "0" : text.substr(point + 1);
    int units = 0;
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), units);
    if (whole.empty() || error != std::errc{} || end != whole.data() + whole.size() ||
        tenth.size() != 1 || tenth[0] < '0' || tenth[0] > '9')
        return -1;
    return units * 10 + (tenth[0] - '0');
}

// "6.0-7.9": both ends included.
void parseRatingRange(std::string_view text, GenerateArgs &parsed)
{
    const std::size_t dash = text.find('-');
    const int low = dash == std::string_view::npos ? -1 : parseTenths(text.substr(0, dash));
    const int high = dash == std::string_view::npos ? -1 : parseTenths(text.substr(dash + 1));
    if (low < LowestRating || high > HighestRating || low > high) {
        throw UsageError("--rating must be two ratings from 1.0 to 12.0 such as 6.0-7.9, not \"" +
                         std::string(text) + "\"");
    }
    parsed.RatingLow = low;
    parsed.RatingHigh = high;
}

struct SymmetryName
{
    std::string_view Option;
    std::string_view Text;
    PuzzleSymmetry Symmetry;
};

constexpr SymmetryName SymmetryNames[] = {
    {"point", KELRO_TRANSLATE_NOOP("KelroTool", "点対称"), PuzzleSymmetry::Point},
    {"mirror", KELRO_TRANSLATE_NOOP("KelroTool", "左右対称"), PuzzleSymmetry::Mirror},
    {"none", KELRO_TRANSLATE_NOOP("KelroTool", "対称なし"), PuzzleSymmetry::None},
};

const SymmetryName &nameOf(PuzzleSymmetry symmetry)
{
    for (const SymmetryName &name : SymmetryNames) {
        if (name.Symmetry == symmetry) {
            return name;
        }
    }
    return SymmetryNames[0];
}

PuzzleSymmetry parseSymmetry(std::string_view text)
{
    for (const SymmetryName &name : SymmetryNames) {
        if (name.Option == text) {
            return name.Symmetry;
        }
    }
    throw UsageError("--symmetry must be point, mirror or none, not \"" + std::string(text) + "\"");
}

struct LevelText
{
    std::string_view Name;
    std::string_view HowToSolve;
};

constexpr LevelText LevelTexts[] = {
    {KELRO_TRANSLATE_NOOP("KelroTool", "初級"),
     KELRO_TRANSLATE_NOOP("KelroTool", "「すべての必然」だけで解けます。")},
    {KELRO_TRANSLATE_NOOP("KelroTool", "中級"),
     KELRO_TRANSLATE_NOOP("KelroTool",
                          "「自動で解く」で解けますが、「すべての必然」だけでは解けません。")},
    {KELRO_TRANSLATE_NOOP("KelroTool", "上級"),
     KELRO_TRANSLATE_NOOP("KelroTool", "「自動で解く」では解ききれません。")},
};

std::uint64_t parseSeed(std::string_view text)
{
    std::uint64_t value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || ptr != end) {
        throw UsageError("--seed must be a whole number from 0 to 18446744073709551615, not \"" +
                         std::string(text) + "\"");
    }
    return value;
}

// The value after an option, which may be given once.
const std::string &optionValue(std::span<const std::string> args, std::size_t &i, bool &seen)
{
    if (seen) {
        throw UsageError(args[i] + " is given twice");
    }
    if (i + 1 >= args.size()) {
        throw UsageError(args[i] + " needs a value");
    }
    seen = true;
    return args[++i];
}

void checkArgs(const GenerateArgs &parsed)
{
    if (parsed.Level < LevelForced || parsed.Level > LevelBeyondAutoSolve) {
        throw UsageError("--level must be 1, 2 or 3");
    }
    if (parsed.Count < 1 || parsed.Count > MaxCount) {
        throw UsageError("--count must be from 1 to " + std::to_string(MaxCount));
    }
    if (parsed.Path.empty()) {
        throw UsageError("expects the output file");
    }
    if (FileKindOf(parsed.Path) != FileKind::Collection) {
        throw UsageError("the output file must end in .kelro or .kel");
    }
}

GenerateArgs parseArgs(std::span<const std::string> args)
{
    GenerateArgs parsed;
    bool level = false, count = false, seed = false, symmetry = false, rating = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--level") {
            parsed.Level = ParseInteger(optionValue(args, i, level), "--level");
        } else if (args[i] == "--count") {
            parsed.Count = ParseInteger(optionValue(args, i, count), "--count");
        } else if (args[i] == "--symmetry") {
            parsed.Symmetry = parseSymmetry(optionValue(args, i, symmetry));
        } else if (args[i] == "--seed") {
            parsed.Seed = parseSeed(optionValue(args, i, seed));
        } else if (args[i] == "--rating") {
            parseRatingRange(optionValue(args, i, rating), parsed);
        } else if (args[i] == "--by-rating" && !parsed.ByRating) {
            parsed.ByRating = true;
        } else if (args[i].starts_with("--")) {
            throw UsageError("unknown option \"" + args[i] + "\"");
        } else if (!parsed.Path.empty()) {
            throw UsageError("expects one output file");
        } else {
            parsed.Path = args[i];
        }
    }
    if (!level || !count) {
        throw UsageError("needs --level and --count");
    }
    checkArgs(parsed);
    return parsed;
}

// The texts written into the collection, in the user's language where code page 932 holds it.
std::string_view fileText(std::string_view source)
{
    return FileText("KelroTool", source);
}

std::string commentFor(int level, int number)
{
    const LevelText &text = LevelTexts[level - 1];
    //: The comment of a generated board: %1 the level, %2 its number in the collection.
    return Utf8ToCp932(FormatText(fileText(KELRO_TRANSLATE_NOOP("KelroTool", "%1 第%2問")),
                                  {fileText(text.Name), std::to_string(number)}));
}

std::string infoFor(const GenerateArgs &parsed, std::uint64_t seed)
{
    const LevelText &text = LevelTexts[parsed.Level - 1];
    std::string command = "kelro-tool generate --level " + std::to_string(parsed.Level) +
                          " --count " + std::to_string(parsed.Count) + " --symmetry " +
                          std::string(nameOf(parsed.Symmetry).Option) + " --seed " +
                          std::to_string(seed);
    if (parsed.RatingHigh > 0) {
        command +=
            " --rating " + RatingText(parsed.RatingLow) + "-" + RatingText(parsed.RatingHigh);
    }
    if (parsed.ByRating) {
        command += " --by-rating";
    }
    //: The information text of a generated collection: %1 the level, %2 the number of boards,
    //: %3 the symmetry of the givens, %4 how the boards are solved, %5 the command that made it.
    const std::string_view pattern = fileText(KELRO_TRANSLATE_NOOP(
        "KelroTool",
        "ケルロ %1の問題集 (%2問、%3)\nどの面も答えはひとつで、%4\n%5 で作りました。"));
    std::string info;
    for (const char c : FormatText(pattern, {fileText(text.Name), std::to_string(parsed.Count),
                                             fileText(nameOf(parsed.Symmetry).Text),
                                             fileText(text.HowToSolve), command})) {
        info += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return Utf8ToCp932(info);
}

// The easiest first; boards rated alike keep the order they were made in.
void sortByRating(std::vector<CPuzzleBatch::Board> &boards, std::vector<int> &ratings)
{
    std::vector<std::size_t> order(boards.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return ratings[a] < ratings[b]; });
    std::vector<CPuzzleBatch::Board> sorted;
    std::vector<int> sortedRatings;
    for (std::size_t i : order) {
        sorted.push_back(std::move(boards[i]));
        sortedRatings.push_back(ratings[i]);
    }
    boards = std::move(sorted);
    ratings = std::move(sortedRatings);
}

// Without a seed the clock gives one; it is written into the information text all the same, so
// that any file can be made again.
std::uint64_t seedFor(const GenerateArgs &parsed)
{
    if (parsed.Seed) {
        return *parsed.Seed;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace

int RunGenerateCommand(std::span<const std::string> args, std::ostream &out)
{
    const GenerateArgs parsed = parseArgs(args);
    const std::uint64_t seed = seedFor(parsed);
    CPuzzleBatch batch(
        {parsed.Level, parsed.Count, parsed.Symmetry, seed, parsed.RatingLow, parsed.RatingHigh},
        DefaultPuzzleThreads());
    std::vector<CPuzzleBatch::Board> boards = batch.TakeBoards();
    if (batch.Failed()) {
        std::cerr << "kelro-tool generate: no puzzle of level " << parsed.Level;
        if (parsed.RatingHigh > 0) {
            std::cerr << " rated " << RatingText(parsed.RatingLow) << " to "
                      << RatingText(parsed.RatingHigh);
        }
        std::cerr << " found within " << CPuzzleGenerator::DefaultMaxAttempts
                  << " attempts for one of the boards; nothing written\n";
        return ExitNoPuzzle;
    }
    CKelroArc arc;
    arc.SetFileInfo(infoFor(parsed, seed));
    std::vector<int> ratings;
    for (const CPuzzleBatch::Board &board : boards) {
        ratings.push_back(RateByTechniques(*board.Map).Rating);
    }
    if (parsed.ByRating) {
        sortByRating(boards, ratings);
    }
    int number = 0;
    for (CPuzzleBatch::Board &board : boards) {
        out << "entry " << number + 1 << " level " << parsed.Level << " givens "
            << CellCount - board.Map->GetEmptyCount() << " attempts " << board.Attempts
            << " rating " << RatingText(ratings[static_cast<std::size_t>(number)]) << '\n';
        ++number;
        CKelro *entry = arc.Append(CKelro::Create(std::move(board.Map)));
        entry->GetInfo()->Comment = commentFor(parsed.Level, number);
    }
    arc.SetCurrent(arc.GetFirst());
    const FileResult written = WriteCollectionFile(arc, parsed.Path, BoardSaveMode::SaveAll);
    if (written != FileResult::Ok) {
        return ReportFailure(written);
    }
    return 0;
}
