#pragma once

#include "collection/kelroarc.h"

#include <iosfwd>
#include <memory>
#include <string>

// Collections in the one-board-per-line form that puzzle programs exchange (model/boardline.h).

// A collection of the boards of a file whose every non-blank line is a board line, each with the
// comment that follows its 81 characters; null when some line is not one, or there is none.
std::unique_ptr<CKelroArc> ReadBoardLines(std::istream &in);

// Every board's givens as a line, followed by a blank and its comment when it has one.
std::string WriteBoardLines(const CKelroArc &arc);
