#pragma once

#include <iosfwd>
#include <string>

// Reads one line of a text file as text mode does: the line ends at a line feed, a carriage
// return just before that line feed is dropped, and the last line needs no line feed.
// Returns false once the file holds no more lines.
bool ReadTextLine(std::istream &in, std::string &line);
