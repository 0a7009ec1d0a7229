#pragma once

#include "toolkit/commandtables.h"

#include <span>

// The menu resources by number; an empty table for a number that is not a menu.
std::span<const MenuEntry> MenuResource(int id);
