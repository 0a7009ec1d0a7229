#pragma once

#include "tools/toolcommand.h"

// kelro-tool export FILE OUT: the givens of every board as 81-character lines; OUT "-" is the
// standard output.
int RunExportCommand(std::span<const std::string> args, std::ostream &out);
