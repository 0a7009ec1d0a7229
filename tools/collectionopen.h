#pragma once

#include "collection/collectionfile.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

// What the collection commands share: the save-mode option, opening a file by its extension as
// the game's open command does, and telling the user why a file failed.
struct CollectionArgs
{
    BoardSaveMode Mode = BoardSaveMode::SaveAll;
    std::vector<std::string> Paths;
};

// [--save-mode 0|1|2] followed by exactly pathCount paths.
CollectionArgs ParseCollectionArgs(std::span<const std::string> args, std::size_t pathCount);

// What could not be read after the boards of a collection file is told on standard error; the
// command goes on with the boards.
CollectionRead OpenCollection(const std::string &path, BoardSaveMode mode);
// The same for commands that write the boards out: a text file without boards fails as it does
// in the game, since there is nothing to write.
CollectionRead OpenBoardsToWrite(const std::string &path, BoardSaveMode mode);

// For a command done with a collection just before the tool ends: the system takes the memory
// back at once, where freeing a large collection board by board takes about as long as reading
// it. The collection stays reachable, so a leak checker finds nothing lost.
void KeepUntilExit(std::unique_ptr<CKelroArc> arc);

// Prints the result's message on standard error and returns the exit status for it.
int ReportFailure(FileResult result);
