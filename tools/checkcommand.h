#pragma once

#include "tools/toolcommand.h"

// kelro-tool check FILE: one line "entry N solutions S level L grade G" per board of a collection
// or text file, graded by its givens (S 2 means two or more; L and G 0 when there is no unique
// solution; G is the hardest technique of the step engine that the board needs, 7 for search).
int RunCheckCommand(std::span<const std::string> args, std::ostream &out);
