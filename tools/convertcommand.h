#pragma once

#include "tools/toolcommand.h"

// kelro-tool convert [--save-mode 0|1|2] IN OUT
int RunConvertCommand(std::span<const std::string> args, std::ostream &out);
