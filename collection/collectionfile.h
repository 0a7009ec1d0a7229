#pragma once

#include "collection/fileresult.h"
#include "collection/kelroarc.h"
#include "model/archive.h"
#include "model/classregistry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// Which reader a file name asks for, by its extension without regard to case.
enum class FileKind : int
{
    Collection,  // "kelro", "kel"
    Text,        // "txt"
    Unsupported, // anything else, or none
};
FileKind FileKindOf(std::string_view path);

// A collection read from a file, or the reason there is none (Arc is null unless Result is Ok).
struct CollectionRead
{
    std::unique_ptr<CKelroArc> Arc;
    FileResult Result = FileResult::Ok;
    ReadWarning Warning = ReadWarning::None; // only with Ok
    bool Stopped = false; // the progress asked to stop: Arc is null and Result a read error
};

// How far the reading of a file has come, in bytes of its size (0 when unknown); told before
// every block of the file. false stops the read.
using ReadProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// The four classes a collection file may name.
const CClassRegistry &CollectionClasses();

// Collection files. The save mode filters the player's entries of every board as it is read
// or written. Reading never trusts a length from the file and stops at the first error.
CollectionRead ReadCollection(std::string_view bytes, BoardSaveMode mode);
CollectionRead ReadCollection(std::istream &in, BoardSaveMode mode);
CollectionRead ReadCollectionFile(const std::filesystem::path &path, BoardSaveMode mode,
                                  const ReadProgress &progress = {});
std::string WriteCollection(const CKelroArc &arc, BoardSaveMode mode);
bool WriteCollection(const CKelroArc &arc, std::ostream &out, BoardSaveMode mode);
// Writes a new file in the folder of path that takes the name path only once it is complete, so
// a failed write leaves the old file as it was; where the file system allows, the new file has
// no name before, so that even a killed program leaves nothing behind.
FileResult WriteCollectionFile(const CKelroArc &arc, const std::filesystem::path &path,
                               BoardSaveMode mode);

// Makes a rename in the folder of path durable: without it a crash soon after a save may lose
// both the old file and the new one.
bool SyncFolderOf(const std::filesystem::path &path);
// Removes the temporary file of a write that has not finished; safe in a signal handler, so
// that a program killed while saving leaves nothing behind.
void RemoveUnfinishedTemporary() noexcept;

// Text collection files: a new collection holding the file's boards (possibly none). A file
// without boards by the text rules whose lines are all board lines gives those boards.
CollectionRead ReadTextFile(const std::filesystem::path &path, const ReadProgress &progress = {});
// The givens of every board as board lines, replacing path as WriteCollectionFile does and
// written in blocks as they are made.
FileResult WriteBoardLineFile(const CKelroArc &arc, const std::filesystem::path &path);
