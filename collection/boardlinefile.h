#pragma once

#include "collection/kelroarc.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// Collections in the one-board-per-line form that puzzle programs exchange (model/boardline.h).

// A collection of the boards of a file whose every non-blank line is a board line, each with the
// comment that follows its 81 characters; null when some line is not one, or there is none.
std::unique_ptr<CKelroArc> ReadBoardLines(std::istream &in);

// Takes the next block of text; false when it could not be kept.
using TextSink = std::function<bool(std::string_view text)>;

// Every board's givens as a line, followed by a blank and its comment when it has one. The lines
// go to the sink in blocks, so that those of a large collection never stand in memory at once;
// false as soon as the sink refuses one.
bool WriteBoardLines(const CKelroArc &arc, const TextSink &sink);
std::string WriteBoardLines(const CKelroArc &arc);
