#include "collection/extensionblock.h"

#include "collection/crc32.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view NotesSection{"NOTE", 4};
constexpr std::size_t DwordBytes = 4;
constexpr std::size_t HeadBytes = ExtensionSignature.size() + DwordBytes;
constexpr std::size_t SectionHeadBytes = NotesSection.size() + DwordBytes;
constexpr std::size_t BoardNotesBytes = DwordBytes + 2 * CellCount;

void putDword(std::string &out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>(value >> shift & 0xFF));
    }
}

void putWord(std::string &out, std::uint32_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8 & 0xFF));
}

std::uint32_t byteAt(std::string_view bytes, std::size_t offset)
{
    return static_cast<unsigned char>(bytes[offset]);
}

std::uint32_t wordAt(std::string_view bytes, std::size_t offset)
{
    return byteAt(bytes, offset) | byteAt(bytes, offset + 1) << 8;
}

std::uint32_t dwordAt(std::string_view bytes, std::size_t offset)
{
    return wordAt(bytes, offset) | wordAt(bytes, offset + 2) << 16;
}

bool keepsNotes(const CKelroMap &board, BoardSaveMode mode)
{
    return KeepsPlayerEntries(mode, board) && board.HasNotes();
}

// The data of the notes section; empty when no board keeps notes.
std::string notesSectionData(const CKelroArc &arc, BoardSaveMode mode)
{
    std::string boards;
    std::uint32_t count = 0;
    std::uint32_t index = 0;
    for (const CKelro *entry = arc.GetFirst(); entry != nullptr;
         entry = entry->GetNext(), ++index) {
        const CKelroMap &board = *entry->GetMap();
        if (!keepsNotes(board, mode)) {
            continue;
        }
        ++count;
        putDword(boards, index);
        for (int cell = 0; cell < CellCount; ++cell) {
            putWord(boards, static_cast<std::uint32_t>(board.GetNotes(cell)));
        }
    }
    if (count == 0) {
        return {};
    }
    std::string data;
    putDword(data, count);
    return data + boards;
}

// A notes section whose boards all lie within the collection, in increasing order.
bool isValidNotesSection(std::string_view data, int entryCount)
{
    if (data.size() < DwordBytes) {
        return false;
    }
    const std::uint64_t count = dwordAt(data, 0);
    if (data.size() - DwordBytes != count * BoardNotesBytes) {
        return false;
    }
    std::int64_t previous = -1;
    for (std::size_t offset = DwordBytes; offset < data.size(); offset += BoardNotesBytes) {
        const std::int64_t index = dwordAt(data, offset);
        if (index <= previous || index >= entryCount) {
            return false;
        }
        previous = index;
    }
    return true;
}

// The notes go only where the save mode kept the player's entries, and only to empty cells.
void applyNotesSection(std::string_view data, CKelroArc &arc, BoardSaveMode mode)
{
    CKelro *entry = arc.GetFirst();
    std::uint32_t position = 0;
    for (std::size_t offset = DwordBytes; offset < data.size(); offset += BoardNotesBytes) {
        const std::uint32_t index = dwordAt(data, offset);
        for (; position < index; ++position) {
            entry = entry->GetNext();
        }
        CKelroMap &board = *entry->GetMap();
        if (!KeepsPlayerEntries(mode, board)) {
            continue;
        }
        auto masks = std::make_unique<NoteMasks>();
        for (int cell = 0; cell < CellCount; ++cell) {
            const std::uint32_t mask = wordAt(data, offset + DwordBytes + 2 * cell) & AllDigits;
            (*masks)[cell] = static_cast<std::uint16_t>(board.GetNumber(cell) == 0 ? mask : 0);
        }
        board.RestoreNotes(std::move(masks));
    }
}

// The sections in order; the notes section, when valid, in notes. False when the sections do
// not exactly fill the payload.
bool findNotesSection(std::string_view payload, int entryCount, std::string_view &notes)
{
    std::size_t offset = 0;
    while (offset < payload.size()) {
        if (payload.size() - offset < SectionHeadBytes) {
            return false;
        }
        const std::string_view name = payload.substr(offset, NotesSection.size());
        const std::uint64_t size = dwordAt(payload, offset + NotesSection.size());
        offset += SectionHeadBytes;
        if (size > payload.size() - offset) {
            return false;
        }
        const std::string_view data = payload.substr(offset, size);
        if (name == NotesSection) {
            if (!isValidNotesSection(data, entryCount)) {
                return false;
            }
            notes = data;
        }
        offset += size;
    }
    return true;
}

} // namespace

std::string WriteExtensionBlock(const CKelroArc &arc, BoardSaveMode mode)
{
    const std::string notes = notesSectionData(arc, mode);
    if (notes.empty()) {
        return {};
    }
    std::string payload(NotesSection);
    putDword(payload, static_cast<std::uint32_t>(notes.size()));
    payload += notes;

    std::string block(ExtensionSignature);
    putDword(block, static_cast<std::uint32_t>(payload.size()));
    block += payload;
    putDword(block, Crc32(payload));
    return block;
}

ReadWarning ReadExtensionBlock(CArchive &ar, CKelroArc &arc)
{
    const std::string head = ar.ReadUpTo(HeadBytes);
    if (head.empty()) {
        return ReadWarning::None;
    }
    const std::size_t signatureBytes = std::min(head.size(), ExtensionSignature.size());
    if (head.compare(0, signatureBytes, ExtensionSignature.substr(0, signatureBytes)) != 0) {
        return ReadWarning::UnreadableEnd;
    }
    if (head.size() < HeadBytes) {
        return ReadWarning::NotesLost;
    }
    const std::uint64_t blockRest =
        std::uint64_t{dwordAt(head, ExtensionSignature.size())} + DwordBytes;
    // One byte more than the block needs tells whether anything follows it.
    const std::string rest = ar.ReadUpTo(static_cast<std::size_t>(blockRest + 1));
    if (!ar.IsOk()) {
        return ReadWarning::None; // the read error fails the whole read
    }
    if (rest.size() < blockRest) {
        return ReadWarning::NotesLost;
    }
    const std::string_view payload(rest.data(), static_cast<std::size_t>(blockRest) - DwordBytes);
    std::string_view notes;
    if (Crc32(payload) != dwordAt(rest, payload.size()) ||
        !findNotesSection(payload, arc.GetCount(), notes)) {
        return ReadWarning::NotesLost;
    }
    applyNotesSection(notes, arc, ar.GetSaveMode());
    return rest.size() > blockRest ? ReadWarning::UnreadableEnd : ReadWarning::None;
}
