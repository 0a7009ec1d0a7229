#include "tools/boardcommand.h"

#include "model/kelromap.h"
#include "model/random.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using Values = std::array<int, 2>;

// How an op checks its numeric arguments. Cells and digits of put, set, set-const and note go to
// the board as given, since the board answers out-of-range values itself; the transforms leave
// their arguments unchecked, so the tool checks them.
enum class ArgKind
{
    Any,
    Digit,
    Line,
    Flag
};

struct OpSpec
{
    std::string_view Name;
    int ArgCount;
    std::array<ArgKind, 2> Kinds;
    std::optional<int> (*Apply)(CKelroMap &board, const Values &values);
};

constexpr std::optional<int> NoResult = std::nullopt;

constexpr std::array Ops{
    OpSpec{"put",
           2,
           {ArgKind::Any, ArgKind::Any},
           [](CKelroMap &b, const Values &v) -> std::optional<int> {
               const int result = b.PutNumber(v[0], v[1]);
               // The game's default: a placed digit leaves the notes of its peers.
               if (result != PutGivenCell && result != PutBadArgument) {
                   b.ErasePeerNotes(v[0], v[1]);
               }
               return result;
           }},
    OpSpec{"set",
           2,
           {ArgKind::Any, ArgKind::Any},
           [](CKelroMap &b, const Values &v) {
               b.SetNumber(v[0], v[1]);
               return NoResult;
           }},
    OpSpec{"set-const",
           2,
           {ArgKind::Any, ArgKind::Flag},
           [](CKelroMap &b, const Values &v) {
               b.SetConst(v[0], v[1]);
               return NoResult;
           }},
    OpSpec{"clear-answers",
           0,
           {},
           [](CKelroMap &b, const Values &) {
               b.ClearAnswers();
               return NoResult;
           }},
    OpSpec{"clear-empty-consts",
           0,
           {},
           [](CKelroMap &b, const Values &) {
               b.ClearEmptyConsts();
               return NoResult;
           }},
    OpSpec{"fill-box",
           0,
           {},
           [](CKelroMap &b, const Values &) -> std::optional<int> { return b.FillBoxForced(); }},
    OpSpec{"fill-row",
           0,
           {},
           [](CKelroMap &b, const Values &) -> std::optional<int> { return b.FillRowForced(); }},
    OpSpec{"fill-column",
           0,
           {},
           [](CKelroMap &b, const Values &) -> std::optional<int> { return b.FillColumnForced(); }},
    OpSpec{"fill-cell",
           0,
           {},
           [](CKelroMap &b, const Values &) -> std::optional<int> { return b.FillCellForced(); }},
    OpSpec{"fill-all",
           0,
           {},
           [](CKelroMap &b, const Values &) -> std::optional<int> { return b.FillAllForced(); }},
    OpSpec{"trial",
           0,
           {},
           [](CKelroMap &b, const Values &) -> std::optional<int> { return b.TrialStep(); }},
    OpSpec{"solve",
           0,
           {},
           [](CKelroMap &b, const Values &) -> std::optional<int> { return b.AutoSolve(); }},
    OpSpec{"rotate",
           0,
           {},
           [](CKelroMap &b, const Values &) {
               b.Rotate();
               return NoResult;
           }},
    OpSpec{"flip-h",
           0,
           {},
           [](CKelroMap &b, const Values &) {
               b.FlipHorizontal();
               return NoResult;
           }},
    OpSpec{"flip-v",
           0,
           {},
           [](CKelroMap &b, const Values &) {
               b.FlipVertical();
               return NoResult;
           }},
    OpSpec{"swap-numbers",
           2,
           {ArgKind::Digit, ArgKind::Digit},
           [](CKelroMap &b, const Values &v) {
               b.SwapNumbers(v[0], v[1]);
               return NoResult;
           }},
    OpSpec{"swap-rows",
           2,
           {ArgKind::Line, ArgKind::Line},
           [](CKelroMap &b, const Values &v) {
               b.SwapRows(v[0], v[1]);
               return NoResult;
           }},
    OpSpec{"swap-columns",
           2,
           {ArgKind::Line, ArgKind::Line},
           [](CKelroMap &b, const Values &v) {
               b.SwapColumns(v[0], v[1]);
               return NoResult;
           }},
    OpSpec{"note",
           2,
           {ArgKind::Any, ArgKind::Any},
           [](CKelroMap &b, const Values &v) {
               b.ToggleNote(v[0], v[1]);
               return NoResult;
           }},
    OpSpec{"auto-notes",
           0,
           {},
           [](CKelroMap &b, const Values &) {
               b.FillNotesFromCandidates();
               return NoResult;
           }},
    OpSpec{"clear-notes",
           0,
           {},
           [](CKelroMap &b, const Values &) {
               b.ClearNotes();
               return NoResult;
           }},
    OpSpec{"make-complete",
           0,
           {},
           [](CKelroMap &b, const Values &) {
               b.MakeComplete();
               return NoResult;
           }},
};

struct Op
{
    const OpSpec *Spec;
    Values Arguments;
};

struct BoardRequest
{
    CellValues Cells{};
    std::optional<CellValues> Consts;
    std::optional<std::uint64_t> Seed;
    std::vector<Op> Ops;
};

std::uint64_t parseSeed(std::string_view text)
{
    std::uint64_t value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || ptr != end) {
        throw UsageError("--seed must be a non-negative whole number, not \"" + std::string(text) +
                         "\"");
    }
    return value;
}

void checkArgument(const OpSpec &spec, ArgKind kind, int value)
{
    const auto refuse = [&](std::string_view range) {
        throw UsageError(std::string(spec.Name) + ": " + std::to_string(value) + " is not " +
                         std::string(range));
    };
    switch (kind) {
    case ArgKind::Any:
        break;
    case ArgKind::Digit:
        if (value < 1 || value > 9) {
            refuse("a digit 1..9");
        }
        break;
    case ArgKind::Line:
        if (value < 0 || value > 8) {
            refuse("a row or column 0..8");
        }
        break;
    case ArgKind::Flag:
        if (value != 0 && value != 1) {
            refuse("a flag 0 or 1");
        }
        break;
    }
}

const OpSpec &findOp(std::string_view name)
{
    for (const OpSpec &spec : Ops) {
        if (spec.Name == name) {
            return spec;
        }
    }
    throw UsageError("unknown op \"" + std::string(name) + "\"");
}

const std::string &optionValue(std::span<const std::string> args, std::size_t &i)
{
    if (i + 1 >= args.size()) {
        throw UsageError(args[i] + " needs a value");
    }
    return args[++i];
}

BoardRequest parseRequest(std::span<const std::string> args)
{
    BoardRequest request;
    bool haveCells = false;
    std::size_t i = 0;
    for (; i < args.size() && args[i].starts_with("--"); ++i) {
        const std::string &option = args[i];
        if (option == "--cells" && !haveCells) {
            request.Cells = ParseCellsOption(optionValue(args, i));
            haveCells = true;
        } else if (option == "--const" && !request.Consts) {
            request.Consts = ParseConstsOption(optionValue(args, i));
        } else if (option == "--seed" && !request.Seed) {
            request.Seed = parseSeed(optionValue(args, i));
        } else if (option == "--cells" || option == "--const" || option == "--seed") {
            throw UsageError(option + " is given twice");
        } else {
            throw UsageError("unknown option \"" + option + "\"");
        }
    }
    if (!haveCells) {
        throw UsageError("--cells is required");
    }
    while (i < args.size()) {
        const OpSpec &spec = findOp(args[i++]);
        Op op{&spec, {}};
        for (int n = 0; n < spec.ArgCount; ++n) {
            if (i >= args.size()) {
                throw UsageError(std::string(spec.Name) + " needs " +
                                 std::to_string(spec.ArgCount) + " arguments");
            }
            op.Arguments[n] = ParseInteger(args[i++], std::string(spec.Name) + " argument");
            checkArgument(spec, spec.Kinds[n], op.Arguments[n]);
        }
        request.Ops.push_back(op);
    }
    return request;
}

void printBoard(const CKelroMap &board, std::ostream &out)
{
    PrintCellsAndConsts(board, out);
    PrintNotes(board, out);
    out << "candidates";
    for (int cell = 0; cell < CellCount; ++cell) {
        out << ' ' << board.GetCandidates(cell);
    }
    out << "\ndeadend " << (board.IsDeadEnd() ? 1 : 0) << "\ncomplete "
        << (board.IsComplete() ? 1 : 0) << "\nempty " << board.GetEmptyCount() << "\ncompleted "
        << board.GetCompletedNumbers() << '\n';
}

} // namespace

int RunBoardCommand(std::span<const std::string> args, std::ostream &out)
{
    const BoardRequest request = parseRequest(args);
    if (request.Seed) {
        SeedRandom(*request.Seed);
    } else {
        SeedRandomFromClock();
    }
    CKelroMap board;
    SetUpBoard(board, request.Cells, request.Consts);
    for (const Op &op : request.Ops) {
        if (const std::optional<int> result = op.Spec->Apply(board, op.Arguments)) {
            out << "result " << *result << '\n';
        }
    }
    printBoard(board, out);
    return 0;
}
