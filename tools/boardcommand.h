#pragma once

#include "tools/toolcommand.h"

// kelro-tool board --cells CELLS [--const FLAGS] [--seed N] OP [ARGS] ...
int RunBoardCommand(std::span<const std::string> args, std::ostream &out);
