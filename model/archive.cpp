#include "model/archive.h"

#include "model/cp932.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <limits>
#include <utility>

namespace {

constexpr std::uint16_t NewClassTag = 0xFFFF;
constexpr std::uint16_t LongTag = 0x7FFF;
constexpr std::uint16_t ClassTagBit = 0x8000;
constexpr std::uint32_t LongClassBit = 0x80000000u;
constexpr std::uint32_t MaxShortClassIndex = 0x7FFE;
constexpr std::uint32_t MaxClassIndex = 0x7FFFFFFF;
// Longer names belong to no class of ours; refusing them early keeps a bad tag cheap.
constexpr std::uint16_t MaxClassNameLength = 63;

constexpr std::uint8_t ByteLengthLimit = 0xFF;
constexpr std::uint16_t WideTextMark = 0xFFFE;
constexpr std::uint16_t DwordLengthMark = 0xFFFF;

constexpr std::size_t StreamBlock = 64 * 1024;
constexpr std::size_t SinkBlock = 256 * 1024;
constexpr std::uint64_t Unbounded = std::numeric_limits<std::uint64_t>::max();

} // namespace

CArchive::CArchive(std::string_view data, const CClassRegistry &classes, BoardSaveMode mode)
    : Storing(false)
    , SaveMode(mode)
    , Classes(&classes)
    , Input(data)
{}

CArchive::CArchive(std::istream &in, const CClassRegistry &classes, BoardSaveMode mode)
    : Storing(false)
    , SaveMode(mode)
    , Classes(&classes)
    , Stream(&in)
{
    // A seekable stream tells its size, so an impossible length is refused before any reading.
    const std::istream::pos_type here = in.tellg();
    if (here != std::istream::pos_type(-1) && in.seekg(0, std::ios::end)) {
        const std::istream::pos_type end = in.tellg();
        if (end != std::istream::pos_type(-1) && end >= here) {
            StreamLeft = static_cast<std::uint64_t>(end - here);
            StreamSized = true;
        }
        in.seekg(here);
    }
    if (!in.bad()) {
        in.clear();
    }
}

CArchive::CArchive(BoardSaveMode mode)
    : Storing(true)
    , SaveMode(mode)
{}

CArchive::CArchive(BoardSaveMode mode, ArchiveSink sink)
    : Storing(true)
    , SaveMode(mode)
    , Sink(std::move(sink))
{
    Output.reserve(SinkBlock + StreamBlock);
}

void CArchive::Fail(ArchiveStatus status)
{
    if (Status == ArchiveStatus::Ok) {
        Status = status;
    }
}

std::uint64_t CArchive::Remaining() const
{
    if (Stream == nullptr) {
        return Input.size();
    }
    if (!StreamSized) {
        return Unbounded;
    }
    return Input.size() + StreamLeft;
}

bool CArchive::Ensure(std::uint64_t size)
{
    if (!IsOk()) {
        return false;
    }
    if (size <= Input.size()) {
        return true;
    }
    if (Stream == nullptr || size > Remaining()) {
        Fail(ArchiveStatus::Damaged);
        return false;
    }
    return PullFromStream(static_cast<std::size_t>(size));
}

bool CArchive::PullFromStream(std::size_t size)
{
    PullAvailable(size);
    if (IsOk() && Input.size() < size) {
        Fail(ArchiveStatus::Damaged);
    }
    return IsOk();
}

// Grows the buffer only as bytes arrive, so a length field alone never allocates; the end of
// the stream leaves fewer bytes than asked for.
void CArchive::PullAvailable(std::size_t size)
{
    if (Input.empty()) {
        Buffer.clear();
    } else if (Input.data() != Buffer.data()) {
        std::memmove(Buffer.data(), Input.data(), Input.size());
        Buffer.resize(Input.size());
    }
    while (Buffer.size() < size) {
        const std::size_t old = Buffer.size();
        Buffer.resize(old + StreamBlock);
        Stream->read(Buffer.data() + old, static_cast<std::streamsize>(StreamBlock));
        const auto got = static_cast<std::size_t>(Stream->gcount());
        Buffer.resize(old + got);
        StreamLeft -= std::min<std::uint64_t>(StreamLeft, got);
        if (Stream->bad()) {
            Fail(ArchiveStatus::ReadError);
            break;
        }
        if (got == 0) {
            break;
        }
    }
    Input = std::string_view(Buffer.data(), Buffer.size());
}

const unsigned char *CArchive::Take(std::size_t size)
{
    if (!Ensure(size)) {
        return nullptr;
    }
    const auto *bytes = reinterpret_cast<const unsigned char *>(Input.data());
    Input.remove_prefix(size);
    return bytes;
}

std::uint8_t CArchive::ReadByte()
{
    const unsigned char *bytes = Take(1);
    return bytes ? bytes[0] : 0;
}

std::uint16_t CArchive::ReadWord()
{
    const unsigned char *bytes = Take(2);
    return bytes ? static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8) : 0;
}

std::uint32_t CArchive::ReadDword()
{
    const unsigned char *bytes = Take(4);
    if (bytes == nullptr) {
        return 0;
    }
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void CArchive::ReadBlock(void *out, std::size_t size)
{
    const unsigned char *bytes = Take(size);
    if (bytes) {
        std::memcpy(out, bytes, size);
    } else {
        std::memset(out, 0, size);
    }
}

std::string CArchive::ReadUpTo(std::size_t size)
{
    if (!IsOk()) {
        return {};
    }
    if (Stream != nullptr && Input.size() < size) {
        PullAvailable(size);
    }
    const std::size_t taken = std::min(size, Input.size());
    std::string bytes(Input.substr(0, taken));
    Input.remove_prefix(taken);
    return bytes;
}

// The three length forms: BYTE, 0xFF WORD, 0xFF 0xFFFF DWORD. Where wide is given, 0xFF 0xFFFE
// marks a text of 16-bit units whose own length follows in one of the three forms.
std::uint64_t CArchive::ReadStringLength(bool *wide)
{
    const std::uint8_t shortLength = ReadByte();
    if (shortLength < ByteLengthLimit) {
        return shortLength;
    }
    const std::uint16_t wordLength = ReadWord();
    if (wordLength == WideTextMark) {
        if (wide == nullptr) {
            Fail(ArchiveStatus::Damaged);
            return 0;
        }
        *wide = true;
        return ReadStringLength(nullptr);
    }
    if (wordLength < DwordLengthMark) {
        return wordLength;
    }
    return ReadDword();
}

std::string CArchive::ReadString()
{
    bool wide = false;
    const std::uint64_t length = ReadStringLength(&wide);
    if (!IsOk()) {
        return {};
    }
    if (wide) {
        return ReadWideString(length);
    }
    const unsigned char *bytes = Take(static_cast<std::size_t>(length));
    return bytes ? std::string(reinterpret_cast<const char *>(bytes), length) : std::string();
}

std::string CArchive::ReadWideString(std::uint64_t units)
{
    if (!IsOk()) {
        return {};
    }
    const std::uint64_t size = units * 2;
    const unsigned char *bytes = Take(static_cast<std::size_t>(size));
    if (bytes == nullptr) {
        return {};
    }
    return Utf16LeToCp932(std::string_view(reinterpret_cast<const char *>(bytes), size));
}

std::unique_ptr<CSerialObject> CArchive::ReadObject(const CClassRecord &expected)
{
    if (!IsOk()) {
        return nullptr;
    }
    const CClassRecord *record = ReadClassTag();
    if (record == nullptr) {
        return nullptr;
    }
    if (record != &expected) {
        Fail(ArchiveStatus::Damaged);
        return nullptr;
    }
    ++NextIndex;
    std::unique_ptr<CSerialObject> object = record->Create();
    object->Load(*this);
    if (!IsOk()) {
        return nullptr;
    }
    return object;
}

// Every slot of a collection file holds a new object, so a null tag or a reference is damage.
const CClassRecord *CArchive::ReadClassTag()
{
    const std::uint16_t tag = ReadWord();
    if (!IsOk()) {
        return nullptr;
    }
    if (tag == NewClassTag) {
        return ReadNewClass();
    }
    if (tag == LongTag) {
        const std::uint32_t longTag = ReadDword();
        if (!IsOk()) {
            return nullptr;
        }
        if ((longTag & LongClassBit) == 0) {
            Fail(ArchiveStatus::Damaged);
            return nullptr;
        }
        return ClassAtIndex(longTag & ~LongClassBit);
    }
    if ((tag & ClassTagBit) != 0) {
        return ClassAtIndex(tag & ~ClassTagBit);
    }
    Fail(ArchiveStatus::Damaged);
    return nullptr;
}

const CClassRecord *CArchive::ReadNewClass()
{
    const std::uint16_t schema = ReadWord();
    const std::uint16_t length = ReadWord();
    if (!IsOk()) {
        return nullptr;
    }
    if (length > MaxClassNameLength) {
        Fail(ArchiveStatus::Damaged);
        return nullptr;
    }
    const unsigned char *name = Take(length);
    if (name == nullptr) {
        return nullptr;
    }
    const CClassRecord *record =
        Classes->Find(std::string_view(reinterpret_cast<const char *>(name), length));
    if (record == nullptr || record->Schema != schema || NextIndex > MaxClassIndex) {
        Fail(ArchiveStatus::Damaged);
        return nullptr;
    }
    ClassIndexes.emplace_back(static_cast<std::uint32_t>(NextIndex), record);
    ++NextIndex;
    return record;
}

const CClassRecord *CArchive::ClassAtIndex(std::uint32_t index)
{
    // Indexes are recorded in increasing order.
    const auto found =
        std::lower_bound(ClassIndexes.begin(), ClassIndexes.end(), index,
                         [](const std::pair<std::uint32_t, const CClassRecord *> &entry,
                            std::uint32_t wanted) { return entry.first < wanted; });
    if (found == ClassIndexes.end() || found->first != index) {
        Fail(ArchiveStatus::Damaged);
        return nullptr;
    }
    return found->second;
}

void CArchive::WriteByte(std::uint8_t value)
{
    Output.push_back(static_cast<char>(value));
}

void CArchive::WriteWord(std::uint16_t value)
{
    const char bytes[2] = {static_cast<char>(value), static_cast<char>(value >> 8)};
    Output.append(bytes, sizeof bytes);
}

void CArchive::WriteDword(std::uint32_t value)
{
    const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8),
                           static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
    Output.append(bytes, sizeof bytes);
}

void CArchive::WriteBlock(const void *data, std::size_t size)
{
    Output.append(static_cast<const char *>(data), size);
}

void CArchive::WriteStringLength(std::uint64_t length)
{
    if (length < ByteLengthLimit) {
        WriteByte(static_cast<std::uint8_t>(length));
        return;
    }
    WriteByte(ByteLengthLimit);
    if (length < WideTextMark) {
        WriteWord(static_cast<std::uint16_t>(length));
        return;
    }
    WriteWord(DwordLengthMark);
    WriteDword(static_cast<std::uint32_t>(length));
}

void CArchive::WriteString(std::string_view text)
{
    WriteStringLength(text.size());
    WriteBlock(text.data(), text.size());
}

void CArchive::WriteClassTag(const CClassRecord &record)
{
    for (const auto &[index, known] : ClassIndexes) {
        if (known != &record) {
            continue;
        }
        if (index <= MaxShortClassIndex) {
            WriteWord(static_cast<std::uint16_t>(ClassTagBit | index));
        } else {
            WriteWord(LongTag);
            WriteDword(LongClassBit | index);
        }
        return;
    }
    WriteWord(NewClassTag);
    WriteWord(static_cast<std::uint16_t>(record.Schema));
    WriteWord(static_cast<std::uint16_t>(record.Name.size()));
    WriteBlock(record.Name.data(), record.Name.size());
    ClassIndexes.emplace_back(static_cast<std::uint32_t>(NextIndex), &record);
    ++NextIndex;
}

void CArchive::WriteObject(const CSerialObject &object)
{
    WriteClassTag(object.GetRuntimeClass());
    ++NextIndex;
    object.Store(*this);
    if (Sink && Output.size() >= SinkBlock) {
        PassToSink();
    }
}

void CArchive::PassToSink()
{
    // After a failure the rest is dropped: the file is lost anyway, the memory need not be.
    SinkTookAll = SinkTookAll && Sink(Output);
    Output.clear();
}

bool CArchive::Flush()
{
    if (Sink && !Output.empty()) {
        PassToSink();
    }
    return SinkTookAll;
}
