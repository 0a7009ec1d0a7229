#include "tools/pdfcommand.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

namespace {

constexpr int ExitCannotStart = 1;
constexpr const char *ExporterName = "kelro-pdf";

// Beside this program (the build tree), in the libexec folder next to its own (an install under
// any prefix), then where this build installs it.
std::vector<std::filesystem::path> exporterCandidates()
{
    std::vector<std::filesystem::path> candidates;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        candidates.push_back(self.parent_path() / ExporterName);
        candidates.push_back(self.parent_path().parent_path() / "libexec" / "kelro" / ExporterName);
    }
    candidates.push_back(std::filesystem::path(KELRO_LIBEXEC_DIR) / ExporterName);
    return candidates;
}

} // namespace

int RunPdfCommand(std::span<const std::string> args, std::ostream &out)
{
    out.flush();
    std::vector<std::string> words{ExporterName};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int lastError = ENOENT;
    for (const std::filesystem::path &candidate : exporterCandidates()) {
        execv(candidate.c_str(), argv.data());
        lastError = errno;
    }
    std::cerr << "kelro-tool pdf: cannot start " << ExporterName << ": " << std::strerror(lastError)
              << '\n';
    return ExitCannotStart;
}
