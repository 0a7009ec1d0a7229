#include "tests/collection/toolprocess.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A temporary file that removes itself.
struct ScratchFile
{
    explicit ScratchFile(const std::string &contents = "")
    {
        char pattern[] = "/tmp/kelro-collection-tool-XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd >= 0) {
            ::close(fd);
            path = pattern;
            std::ofstream(path, std::ios::binary) << contents;
        }
    }
    ~ScratchFile()
    {
        if (!path.empty()) {
            std::remove(path.c_str());
        }
    }
    std::string contents() const
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string path;
};

} // namespace

ToolResult runKelroTool(const std::vector<std::string> &args, const std::string &input)
{
    ScratchFile in(input);
    ScratchFile out;
    ScratchFile err;
    ToolResult result;
    std::vector<std::string> words{KELRO_TOOL_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.path.c_str(), O_WRONLY | O_TRUNC,
                                     0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.path.c_str(), O_WRONLY | O_TRUNC,
                                     0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return result;
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    result.out = out.contents();
    result.err = err.contents();
    return result;
}
