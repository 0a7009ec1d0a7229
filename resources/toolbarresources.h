#pragma once

#include <span>

// The toolbar resources by number: command numbers in button order, ToolSeparator between groups;
// an empty list for a number that is not a toolbar.
std::span<const int> ToolBarResource(int id);
