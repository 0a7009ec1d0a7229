#include "tests/tools/toolrunner.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A temporary file that removes itself.
struct TempFile
{
    explicit TempFile(const std::string &contents = "")
    {
        char pattern[] = "/tmp/kelro-tool-test-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd >= 0) {
            close(fd);
            path = pattern;
            std::ofstream(path, std::ios::binary) << contents;
        }
    }
    ~TempFile()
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

// The words as the argument vector that spawning takes, ended by a null.
std::vector<char *> argvOf(std::vector<std::string> &words)
{
    std::vector<char *> argv;
    for (std::string &word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    return argv;
}

} // namespace

ToolRun runTool(const std::vector<std::string> &args, const std::string &input,
                std::size_t memoryLimitKiB)
{
    return runProgram(KELRO_TOOL_PATH, args, input, memoryLimitKiB);
}

ToolRun runProgram(const std::string &program, const std::vector<std::string> &args,
                   const std::string &input, std::size_t memoryLimitKiB)
{
    TempFile in(input);
    TempFile out;
    TempFile err;
    ToolRun run;
    if (in.path.empty() || out.path.empty() || err.path.empty()) {
        return run;
    }
    std::vector<std::string> words;
    if (memoryLimitKiB != 0) {
        words = {"/bin/sh", "-c",
                 "ulimit -v " + std::to_string(memoryLimitKiB) + R"( && exec "$0" "$@")"};
    }
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv = argvOf(words);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.path.c_str(), O_WRONLY | O_TRUNC,
                                     0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.path.c_str(), O_WRONLY | O_TRUNC,
                                     0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return run;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.Status = WEXITSTATUS(status);
    }
    run.Out = out.contents();
    run.Err = err.contents();
    return run;
}

int startTool(const std::vector<std::string> &args)
{
    std::vector<std::string> words{KELRO_TOOL_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv = argvOf(words);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}
