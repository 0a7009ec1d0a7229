#pragma once

#include "tools/toolcommand.h"

// kelro-tool generate --level L --count N [--seed S] OUT: a collection file of N new puzzles of
// level L, each with a comment naming its level and number. The same seed gives the same file.
int RunGenerateCommand(std::span<const std::string> args, std::ostream &out);
