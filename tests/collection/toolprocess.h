#pragma once

#include <string>
#include <vector>

// One run of the built kelro-tool with the given standard input.
struct ToolResult
{
    int status = -1;
    std::string out;
    std::string err;
};

ToolResult runKelroTool(const std::vector<std::string> &args, const std::string &input = "");
