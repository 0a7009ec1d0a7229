#pragma once

#include "tools/toolcommand.h"

// kelro-tool hint --cells C [--const F]: the entries that differ from the solution ("mistake
// CELL"), then the easiest next step: "technique N NAME", its "cells" and "units", and "place
// CELL DIGIT" or "eliminate CELL DIGIT" lines; "technique 0 none" when there is none.
int RunHintCommand(std::span<const std::string> args, std::ostream &out);
