#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Runs the built kelro-tool with the given arguments and standard input, and collects what it
// wrote. A memory limit (KiB of address space, 0 for none) stands for a machine short of memory.
struct ToolRun
{
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Starts the tool with its output discarded and returns its process id (0 when it did not start),
// for a test that ends it from outside.
int startTool(const std::vector<std::string> &args);

ToolRun runTool(const std::vector<std::string> &args, const std::string &input = "",
                std::size_t memoryLimitKiB = 0);
// The same for any program, looked up on PATH unless the name holds a slash.
ToolRun runProgram(const std::string &program, const std::vector<std::string> &args,
                   const std::string &input = "", std::size_t memoryLimitKiB = 0);
