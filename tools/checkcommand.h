#pragma once

#include "tools/toolcommand.h"

// kelro-tool check FILE: one line "entry N solutions S level L" per board of a collection or
// text file, graded by its givens (S 2 means two or more; L 0 when there is no unique solution).
int RunCheckCommand(std::span<const std::string> args, std::ostream &out);
