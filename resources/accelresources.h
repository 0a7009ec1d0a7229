#pragma once

#include "toolkit/commandtables.h"

#include <span>

// The accelerator tables by number; an empty table for a number that is not one.
std::span<const AccelEntry> AccelResource(int id);
