#pragma once

#include <string_view>

// The outcome of reading or writing a collection or text file. Each failure has its own
// message for the user.
enum class FileResult : int
{
    Ok,
    CannotOpen,  // the file cannot be opened for reading
    Damaged,     // the collection file breaks its format
    BadVersion,  // the collection's version is outside 100..199
    ReadError,   // the file system failed while reading
    CannotWrite, // the file cannot be created or written
    Unsupported, // the extension is neither a collection nor a text file
    NoBoards,    // a text file without any board
    NotAFile,    // a folder, pipe or device named like a game file
    OutOfMemory, // the file does not fit in memory
    NoPassword,  // a text file's password could not be set (no secure random bytes)
};

// The message shown for a result, in UTF-8 and Japanese, the source text of its translations
// (context "FileResult"); empty for Ok.
std::string_view FileResultMessage(FileResult result);

// What a collection file that read could not take from the bytes after its object graph; the
// user is told once, when the file is opened.
enum class ReadWarning : int
{
    None,
    NotesLost,     // this program's notes block is damaged: the notes are dropped
    UnreadableEnd, // bytes that are not this program's block: boards may have been left unread
};

// The message shown for a warning, in UTF-8; empty for None.
std::string_view ReadWarningMessage(ReadWarning warning);
