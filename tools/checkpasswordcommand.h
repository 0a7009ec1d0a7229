#pragma once

#include "tools/toolcommand.h"

// kelro-tool check-password FILE, with the candidate password as one UTF-8 line on stdin.
int RunCheckPasswordCommand(std::span<const std::string> args, std::ostream &out);
