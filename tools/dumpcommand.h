#pragma once

#include "tools/toolcommand.h"

// kelro-tool dump [--save-mode 0|1|2] FILE
int RunDumpCommand(std::span<const std::string> args, std::ostream &out);
