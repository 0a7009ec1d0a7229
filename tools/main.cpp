#include "collection/collectionfile.h"
#include "tools/boardcommand.h"
#include "tools/checkcommand.h"
#include "tools/checkpasswordcommand.h"
#include "tools/convertcommand.h"
#include "tools/dumpcommand.h"
#include "tools/exportcommand.h"
#include "tools/generatecommand.h"
#include "tools/hintcommand.h"
#include "tools/pdfcommand.h"
#include "tools/toolcommand.h"

#include "kelroversion.h"

#include <array>
#include <csignal>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

// As a file error: the command could not do its work.
constexpr int ExitOutOfMemory = 1;

struct CommandEntry
{
    std::string_view Name;
    ToolCommand Run;
};

constexpr std::array Commands{
    CommandEntry{"board", RunBoardCommand},
    CommandEntry{"dump", RunDumpCommand},
    CommandEntry{"convert", RunConvertCommand},
    CommandEntry{"check-password", RunCheckPasswordCommand},
    CommandEntry{"check", RunCheckCommand},
    CommandEntry{"generate", RunGenerateCommand},
    CommandEntry{"export", RunExportCommand},
    CommandEntry{"hint", RunHintCommand},
    CommandEntry{"pdf", RunPdfCommand},
};

constexpr std::string_view Usage =
    "usage: kelro-tool COMMAND [ARGS]\n"
    "       kelro-tool --help | --version\n"
    "commands:\n"
    "  board --cells CELLS [--const FLAGS] [--seed N] OP [ARGS] [OP [ARGS] ...]\n"
    "        ops: put CELL DIGIT, set CELL DIGIT, set-const CELL FLAG, clear-answers,\n"
    "             clear-empty-consts, fill-box, fill-row, fill-column, fill-cell, fill-all,\n"
    "             trial, solve, rotate, flip-h, flip-v, swap-numbers A B, swap-rows A B,\n"
    "             swap-columns A B, make-complete, note CELL DIGIT (toggles), auto-notes,\n"
    "             clear-notes\n"
    "  dump [--save-mode 0|1|2] FILE\n"
    "  convert [--save-mode 0|1|2] IN OUT\n"
    "  check-password FILE    (the candidate password as one line on standard input)\n"
    "  check FILE             (solutions 0, 1 or 2 = two or more, level 0..3, grade 0..13 and\n"
    "                          rating 0.0..12.0 per board)\n"
    "  generate --level 1|2|3 --count N [--symmetry point|mirror|none] [--seed S]\n"
    "           [--rating A-B] [--by-rating] OUT\n"
    "  export FILE OUT        (the givens of every board as 81-character lines; OUT - for\n"
    "                          standard output)\n"
    "  hint --cells CELLS [--const FLAGS] [--notes M1,...,M81] [--path]\n"
    "                         (wrong entries and the easiest next step, or every step to the\n"
    "                          solution)\n"
    "  pdf FILE OUT.pdf [--per-page 1|2|4|6] [--answers] [--range A-B] [--entries] [--info]\n"
    "      [--paper a4|letter]  (answers of a protected collection: password on standard input)\n"
    "grades: 1 hidden singles, 2 naked singles, 3 locked candidates, 4 subsets, 5 fish,\n"
    "  6 wings, 7 uniqueness, 8 aligned exclusion, 9 chains, 10 Nishio and cell or region\n"
    "  forcing chains, 11 dynamic chains, 12 trial, 13 needs search; 0 without one solution.\n"
    "ratings: the community's difficulty scale (Sudoku Explainer), the hardest step when\n"
    "  always taking the easiest; 0.0 without one solution or when search is needed.\n";

} // namespace

// A signal that ends the tool while it saves takes the unfinished temporary file with it.
extern "C" void removeTemporaryAndDie(int signal)
{
    RemoveUnfinishedTemporary();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

static void cleanUpOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        std::signal(signal, removeTemporaryAndDie);
    }
}

int main(int argc, char **argv)
{
    cleanUpOnSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << Usage;
        return ExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << Usage;
        return 0;
    }
    if (args[0] == "--version" || args[0] == "-v") {
        std::cout << "kelro-tool " KELRO_VERSION "\n";
        return 0;
    }
    for (const CommandEntry &command : Commands) {
        if (args[0] == command.Name) {
            try {
                return command.Run(std::span(args).subspan(1), std::cout);
            } catch (const UsageError &error) {
                std::cerr << "kelro-tool " << command.Name << ": " << error.what() << '\n';
                return ExitUsage;
            } catch (const std::bad_alloc &) {
                std::cerr << "kelro-tool " << command.Name << ": out of memory\n";
                return ExitOutOfMemory;
            }
        }
    }
    std::cerr << "kelro-tool: unknown command \"" << args[0] << "\"\n" << Usage;
    return ExitUsage;
}
