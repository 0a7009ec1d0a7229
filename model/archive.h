#pragma once

#include "model/classregistry.h"
#include "model/serialobject.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a collection file keeps of the player's entries, on writing and on reading.
enum class BoardSaveMode : int
{
    SaveAll = 0,
    SaveCompleted = 1,
    TimeTrial = 2,
};

// How reading went. The first failure sticks: later reads return zeros and nulls.
enum class ArchiveStatus : int
{
    Ok,
    Damaged,    // the data end early or break the framing
    BadVersion, // set by an object that refuses the stored version
    ReadError,  // the stream failed underneath
};

// Takes the next bytes a storing archive has made; false when they could not be kept.
using ArchiveSink = std::function<bool(std::string_view bytes)>;

// The object stream of a collection file: little-endian integers, length-prefixed texts and
// object slots that introduce each class by name once and refer to it by index afterwards.
// A loading archive never trusts a length: whatever exceeds the bytes that remain is damage.
class CArchive
{
public:
    // Loading from bytes that outlive the archive.
    CArchive(std::string_view data, const CClassRegistry &classes, BoardSaveMode mode);
    // Loading from a stream, pulled in blocks as the objects need them.
    CArchive(std::istream &in, const CClassRegistry &classes, BoardSaveMode mode);
    // Storing into GetBytes().
    explicit CArchive(BoardSaveMode mode);
    // Storing into a sink, handed the bytes in blocks as objects are written, so that a large
    // collection never stands in memory twice. Flush passes on the rest.
    CArchive(BoardSaveMode mode, ArchiveSink sink);
    CArchive(const CArchive &) = delete;
    CArchive &operator=(const CArchive &) = delete;

    bool IsStoring() const { return Storing; }
    bool IsLoading() const { return !Storing; }
    BoardSaveMode GetSaveMode() const { return SaveMode; }
    ArchiveStatus GetStatus() const { return Status; }
    bool IsOk() const { return Status == ArchiveStatus::Ok; }
    void Fail(ArchiveStatus status);
    // Bytes left to read; for a stream of unknown size, as many as could ever be asked for.
    std::uint64_t Remaining() const;

    std::uint8_t ReadByte();
    std::uint16_t ReadWord();
    std::uint32_t ReadDword();
    std::int32_t ReadLong() { return static_cast<std::int32_t>(ReadDword()); }
    std::string ReadString();
    // Fills out completely, or fails and leaves it zeroed.
    void ReadBlock(void *out, std::size_t size);
    // Up to size of the bytes that remain, fewer at the end of the data, without failing; for
    // what may follow the object graph. Grows only as bytes arrive.
    std::string ReadUpTo(std::size_t size);
    // A slot that must hold a new object of class expected.
    std::unique_ptr<CSerialObject> ReadObject(const CClassRecord &expected);
    template<class T>
    std::unique_ptr<T> ReadObject()
    {
        // The slot's class was checked to be T's own record, so the factory made a T.
        return std::unique_ptr<T>(static_cast<T *>(ReadObject(T::ClassRecord).release()));
    }

    void WriteByte(std::uint8_t value);
    void WriteWord(std::uint16_t value);
    void WriteDword(std::uint32_t value);
    void WriteLong(std::int32_t value) { WriteDword(static_cast<std::uint32_t>(value)); }
    void WriteString(std::string_view text);
    void WriteBlock(const void *data, std::size_t size);
    void WriteObject(const CSerialObject &object);
    // Room for about as many bytes as will be written, so that a large file is not copied over
    // and over as it grows.
    void Reserve(std::size_t size) { Output.reserve(size); }
    // Whether the sink took every byte; true for an archive without a sink.
    bool Flush();

    const std::string &GetBytes() const { return Output; }
    std::string TakeBytes() { return std::move(Output); }

private:
    bool Ensure(std::uint64_t size);
    bool PullFromStream(std::size_t size);
    void PullAvailable(std::size_t size);
    const unsigned char *Take(std::size_t size);
    std::uint64_t ReadStringLength(bool *wide);
    std::string ReadWideString(std::uint64_t units);
    const CClassRecord *ReadClassTag();
    const CClassRecord *ReadNewClass();
    const CClassRecord *ClassAtIndex(std::uint32_t index);
    void WriteClassTag(const CClassRecord &record);
    void WriteStringLength(std::uint64_t length);
    void PassToSink();

    bool Storing;
    BoardSaveMode SaveMode;
    ArchiveStatus Status = ArchiveStatus::Ok;

    // Loading: Input is the unread window, held in Buffer when it comes from a stream.
    const CClassRegistry *Classes = nullptr;
    std::istream *Stream = nullptr;
    std::uint64_t StreamLeft = 0;
    bool StreamSized = false;
    std::vector<char> Buffer;
    std::string_view Input;

    // Indexes are shared by classes and objects, counted from 1 in order of appearance.
    std::uint64_t NextIndex = 1;
    std::vector<std::pair<std::uint32_t, const CClassRecord *>> ClassIndexes;

    std::string Output;
    ArchiveSink Sink;
    bool SinkTookAll = true;
};
