#pragma once

#include "collection/fileresult.h"
#include "collection/kelroarc.h"
#include "model/archive.h"

#include <string>
#include <string_view>

// What this program keeps after the object graph of a collection file, where a reader of the
// version 2 format never looks: the player's notes. A collection without notes has no block,
// so its file is exactly a version 2 file.
//
// Block: the 8-byte signature ExtensionSignature, DWORD payload length n, the n payload bytes,
// DWORD CRC-32 of the payload; the block ends the file. The payload is a run of sections, each
// a 4-byte name, a DWORD size and that many bytes; sections of unknown names are skipped.
// Section "NOTE": DWORD count, then count times a DWORD entry index (0 for the first entry,
// increasing) and 81 WORD note masks in cell order.
inline constexpr std::string_view ExtensionSignature{"\x89KLX\r\n\x1A\n", 8};

// The block for the boards whose notes the save mode keeps; empty when there are none.
std::string WriteExtensionBlock(const CKelroArc &arc, BoardSaveMode mode);

// Reads what follows the object graph into arc; never fails the read, since the boards are all
// in the graph. Bytes that begin with the signature, or a part of it, are this program's block:
// damaged or cut short, it costs the notes (NotesLost). Other bytes may be boards that a damaged
// count left unread, as may bytes after a whole block (UnreadableEnd).
ReadWarning ReadExtensionBlock(CArchive &ar, CKelroArc &arc);
