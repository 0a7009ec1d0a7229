#include "collection/collectionfile.h"

#include "collection/boardlinefile.h"
#include "collection/extensionblock.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <pthread.h>
#include <random>
#include <signal.h>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int TemporaryNameAttempts = 32;
// What any collection and any later board take in the file at least, with empty texts.
constexpr std::size_t CollectionBytesAtLeast = 256;
constexpr std::size_t BoardBytesAtLeast = 187;
// How much of a file is read between two reports of the progress.
constexpr std::size_t ProgressBlock = 64 * 1024;

// A pipe, socket or device would block the window on opening or never end, and a folder reads
// as nothing: only regular files are read. A missing file is left to fail on opening.
bool isOtherThanAFile(const std::filesystem::path &path)
{
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    using std::filesystem::file_type;
    return type != file_type::regular && type != file_type::not_found && type != file_type::none;
}

std::uint64_t sizeOf(const std::filesystem::path &path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<std::uint64_t>(size);
}

// Hands on a file's bytes block by block, telling the progress before each block; once the
// progress says stop, the file seems to end there, so that any reader stops soon.
class CProgressBuf : public std::streambuf
{
public:
    CProgressBuf(std::streambuf &file, std::uint64_t size, const ReadProgress &progress)
        : File(file)
        , Size(size)
        , Progress(progress)
        , Block(ProgressBlock)
    {}

    bool Stopped() const { return StoppedByProgress; }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        const std::streamsize got = Fetch(Block.data(), std::streamsize(Block.size()));
        if (got <= 0) {
            return traits_type::eof();
        }
        setg(Block.data(), Block.data(), Block.data() + got);
        return traits_type::to_int_type(*gptr());
    }

    // A read of a block or more goes straight from the file, as the file's own buffer does.
    std::streamsize xsgetn(char *out, std::streamsize count) override
    {
        std::streamsize done = 0;
        while (done < count) {
            const std::streamsize left = egptr() - gptr();
            if (left > 0) {
                const std::streamsize part = std::min(left, count - done);
                std::memcpy(out + done, gptr(), static_cast<std::size_t>(part));
                setg(eback(), gptr() + part, egptr());
                done += part;
                continue;
            }
            const bool direct = count - done >= std::streamsize(Block.size());
            const std::streamsize got = direct ? Fetch(out + done, count - done)
                                               : (underflow() == traits_type::eof() ? 0 : 1);
            if (got <= 0) {
                break;
            }
            if (direct) {
                done += got;
            }
        }
        return done;
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir direction,
                     std::ios_base::openmode which) override
    {
        // The file is ahead of the reader by what is left of the block.
        if (direction == std::ios_base::cur) {
            offset -= egptr() - gptr();
        }
        return Moved(File.pubseekoff(offset, direction, which));
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override
    {
        return Moved(File.pubseekpos(position, which));
    }

private:
    // The next bytes of the file, once the progress has been told; none once it said stop.
    std::streamsize Fetch(char *out, std::streamsize count)
    {
        if (StoppedByProgress || !Progress(Position, Size)) {
            StoppedByProgress = true;
            return 0;
        }
        const std::streamsize got = File.sgetn(out, count);
        Position += static_cast<std::uint64_t>(std::max<std::streamsize>(got, 0));
        return got;
    }

    pos_type Moved(pos_type position)
    {
        if (position != pos_type(off_type(-1))) {
            setg(Block.data(), Block.data(), Block.data());
            Position = static_cast<std::uint64_t>(off_type(position));
        }
        return position;
    }

    std::streambuf &File;
    std::uint64_t Size;
    const ReadProgress &Progress;
    std::vector<char> Block;
    std::uint64_t Position = 0;
    bool StoppedByProgress = false;
};

// Reads the open file through the progress when there is one.
template<class Read>
CollectionRead readWatched(std::ifstream &in, const std::filesystem::path &path,
                           const ReadProgress &progress, Read read)
{
    if (!progress) {
        return read(in);
    }
    CProgressBuf watched(*in.rdbuf(), sizeOf(path), progress);
    std::istream through(&watched);
    CollectionRead result = read(through);
    if (watched.Stopped()) {
        return {.Arc = nullptr, .Result = FileResult::ReadError, .Stopped = true};
    }
    return result;
}

char lowerAscii(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

FileResult resultOf(ArchiveStatus status)
{
    switch (status) {
    case ArchiveStatus::Ok:
        return FileResult::Ok;
    case ArchiveStatus::BadVersion:
        return FileResult::BadVersion;
    case ArchiveStatus::ReadError:
        return FileResult::ReadError;
    case ArchiveStatus::Damaged:
        break;
    }
    return FileResult::Damaged;
}

CollectionRead readFrom(CArchive &ar)
{
    CollectionRead read;
    read.Arc = ar.ReadObject<CKelroArc>();
    if (ar.IsOk()) {
        read.Warning = ReadExtensionBlock(ar, *read.Arc);
    }
    read.Result = resultOf(ar.GetStatus());
    if (read.Result != FileResult::Ok) {
        read.Arc.reset();
        read.Warning = ReadWarning::None;
    }
    return read;
}

// The temporary file being written, for RemoveUnfinishedTemporary; a fixed buffer, so that a
// signal handler may read it.
char unfinishedTemporary[4096];
std::atomic<bool> temporaryPending{false};

void rememberTemporary(const std::filesystem::path &temporary)
{
    const std::string &name = temporary.native();
    if (name.size() >= sizeof unfinishedTemporary) {
        return;
    }
    std::memcpy(unfinishedTemporary, name.c_str(), name.size() + 1);
    temporaryPending.store(true);
}

void forgetTemporary()
{
    temporaryPending.store(false);
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Signals wait while the temporary file is created and remembered, so that none can end the
// program between the two and leave the file behind.
class SignalsHeld
{
public:
    SignalsHeld()
    {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &previous);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }
    SignalsHeld(const SignalsHeld &) = delete;
    SignalsHeld &operator=(const SignalsHeld &) = delete;

private:
    sigset_t previous{};
};

using ContentWriter = std::function<bool(int fd)>;

// A new name beside target for a file that does not exist yet.
std::filesystem::path temporaryName(const std::filesystem::path &target, std::random_device &random)
{
    std::filesystem::path temporary = target;
    temporary += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(random());
    return temporary;
}

// A new file beside target, created exclusively so that nothing else is overwritten.
int createTemporary(const std::filesystem::path &target, std::filesystem::path &temporary)
{
    std::random_device random;
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        temporary = temporaryName(target, random);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

std::filesystem::path folderOf(const std::filesystem::path &path)
{
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Writing through a link replaces the file it points at, not the link.
std::filesystem::path resolvedTarget(const std::filesystem::path &path)
{
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path resolved = std::filesystem::canonical(path, error);
        if (!error) {
            return resolved;
        }
    }
    return path;
}

// Writes the content into the open file, gives it the mode of the file it replaces, if any, and
// makes it durable.
bool writeDurably(int fd, const ContentWriter &writeContent, const struct stat *existing)
{
    bool written = writeContent(fd);
    if (written && existing != nullptr) {
        written = ::fchmod(fd, existing->st_mode & 07777) == 0;
    }
    return written && ::fsync(fd) == 0;
}

// Renames the whole file over target; a file left under the temporary name is removed.
bool renameInPlace(const std::filesystem::path &temporary, const std::filesystem::path &target)
{
    if (::rename(temporary.c_str(), target.c_str()) == 0) {
        forgetTemporary();
        // The file is in place already; a folder that cannot be synced costs nothing more.
        SyncFolderOf(target);
        return true;
    }
    ::unlink(temporary.c_str());
    forgetTemporary();
    return false;
}

// Links the open unnamed file as path; false when path exists or the link fails.
bool linkUnnamed(int fd, const std::filesystem::path &path)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Gives the whole unnamed file the name target. A new file gets it at once; a file to be
// replaced is renamed over, since a link never replaces anything, so the new file has a name of
// its own only between the link and the rename.
bool linkInPlace(int fd, const std::filesystem::path &target, bool replacing)
{
    if (!replacing && linkUnnamed(fd, target)) {
        SyncFolderOf(target);
        return true;
    }
    std::random_device random;
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        const std::filesystem::path temporary = temporaryName(target, random);
        bool linked = false;
        {
            const SignalsHeld held;
            linked = linkUnnamed(fd, temporary);
            if (linked) {
                rememberTemporary(temporary);
            }
        }
        if (linked) {
            return renameInPlace(temporary, target);
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// Where the file system has unnamed files, the new file has no name until it is whole, so that
// even a program killed outright leaves nothing behind. Nothing when there are none.
std::optional<bool> replaceThroughUnnamed(const std::filesystem::path &target,
                                          const struct stat *existing,
                                          const ContentWriter &writeContent)
{
    const int fd = ::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        return std::nullopt;
    }
    const bool placed =
        writeDurably(fd, writeContent, existing) && linkInPlace(fd, target, existing != nullptr);
    ::close(fd);
    return placed;
}

// Elsewhere a named temporary file, removed when the write fails and by the signal handler.
bool replaceThroughNamed(const std::filesystem::path &target, const struct stat *existing,
                         const ContentWriter &writeContent)
{
    std::filesystem::path temporary;
    int fd = -1;
    {
        const SignalsHeld held;
        fd = createTemporary(target, temporary);
        if (fd < 0) {
            return false;
        }
        rememberTemporary(temporary);
    }
    const bool written = writeDurably(fd, writeContent, existing);
    if (::close(fd) == 0 && written) {
        return renameInPlace(temporary, target);
    }
    ::unlink(temporary.c_str());
    forgetTemporary();
    return false;
}

// The content is written by writeContent into a new file that replaces path once it is whole.
bool replaceFile(const std::filesystem::path &path, const ContentWriter &writeContent)
{
    const std::filesystem::path target = resolvedTarget(path);
    struct stat existing
    {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    // A file that could not be opened for writing must not be replaced behind its back either.
    if (replacing && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return false;
    }
    const struct stat *const replaced = replacing ? &existing : nullptr;
    if (const std::optional<bool> done = replaceThroughUnnamed(target, replaced, writeContent)) {
        return *done;
    }
    return replaceThroughNamed(target, replaced, writeContent);
}

// The boards go to the file in blocks as they are stored. Running out of memory half-way fails
// the write, so that the temporary file is removed rather than left behind.
bool writeCollectionTo(int fd, const CKelroArc &arc, BoardSaveMode mode)
{
    try {
        CArchive ar(mode, [fd](std::string_view bytes) { return writeAll(fd, bytes); });
        ar.WriteObject(arc);
        return ar.Flush() && writeAll(fd, WriteExtensionBlock(arc, mode));
    } catch (const std::bad_alloc &) {
        return false;
    }
}

// A text collection from the stream; a file without boards by the text rules whose lines are
// all board lines gives those boards.
CollectionRead readText(std::istream &in)
{
    // The stream swallows what goes wrong while it reads a line unless told to pass it on: a
    // line too long for memory must not look like a read error.
    in.exceptions(std::ios::badbit);
    try {
        CollectionRead read{std::make_unique<CKelroArc>(), FileResult::Ok};
        if (!read.Arc->ReadText(in)) {
            return {nullptr, FileResult::NoPassword};
        }
        // A file with no board by the text rules may be a file of board lines; one of those
        // holds nothing else the text rules would have taken.
        if (read.Arc->GetCount() == 0) {
            in.clear();
            in.seekg(0);
            if (std::unique_ptr<CKelroArc> lines = ReadBoardLines(in)) {
                read.Arc = std::move(lines);
            }
        }
        return read;
    } catch (const std::bad_alloc &) {
        return {nullptr, FileResult::OutOfMemory};
    } catch (const std::ios_base::failure &) {
        return {nullptr, FileResult::ReadError};
    }
}

} // namespace

void RemoveUnfinishedTemporary() noexcept
{
    if (temporaryPending.load()) {
        ::unlink(unfinishedTemporary);
    }
}

bool SyncFolderOf(const std::filesystem::path &path)
{
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

FileKind FileKindOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return FileKind::Unsupported;
    }
    std::string extension;
    for (const char ch : name.substr(dot + 1)) {
        extension.push_back(lowerAscii(ch));
    }
    if (extension == "kelro" || extension == "kel") {
        return FileKind::Collection;
    }
    if (extension == "txt") {
        return FileKind::Text;
    }
    return FileKind::Unsupported;
}

const CClassRegistry &CollectionClasses()
{
    static const CClassRegistry classes{&CKelroArc::ClassRecord, &CKelro::ClassRecord,
                                        &CKelroInfo::ClassRecord, &CKelroMap::ClassRecord};
    return classes;
}

CollectionRead ReadCollection(std::string_view bytes, BoardSaveMode mode)
{
    try {
        CArchive ar(bytes, CollectionClasses(), mode);
        return readFrom(ar);
    } catch (const std::bad_alloc &) {
        return {nullptr, FileResult::OutOfMemory};
    }
}

CollectionRead ReadCollection(std::istream &in, BoardSaveMode mode)
{
    try {
        CArchive ar(in, CollectionClasses(), mode);
        return readFrom(ar);
    } catch (const std::bad_alloc &) {
        return {nullptr, FileResult::OutOfMemory};
    }
}

CollectionRead ReadCollectionFile(const std::filesystem::path &path, BoardSaveMode mode,
                                  const ReadProgress &progress)
{
    if (isOtherThanAFile(path)) {
        return {nullptr, FileResult::NotAFile};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {nullptr, FileResult::CannotOpen};
    }
    return readWatched(in, path, progress,
                       [mode](std::istream &stream) { return ReadCollection(stream, mode); });
}

std::string WriteCollection(const CKelroArc &arc, BoardSaveMode mode)
{
    CArchive ar(mode);
    ar.Reserve(BoardBytesAtLeast * static_cast<std::size_t>(arc.GetCount()) +
               arc.GetFileInfo().size() + CollectionBytesAtLeast);
    ar.WriteObject(arc);
    std::string bytes = ar.TakeBytes();
    bytes += WriteExtensionBlock(arc, mode);
    return bytes;
}

bool WriteCollection(const CKelroArc &arc, std::ostream &out, BoardSaveMode mode)
{
    const std::string bytes = WriteCollection(arc, mode);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}

FileResult WriteCollectionFile(const CKelroArc &arc, const std::filesystem::path &path,
                               BoardSaveMode mode)
{
    const bool written =
        replaceFile(path, [&](int fd) { return writeCollectionTo(fd, arc, mode); });
    return written ? FileResult::Ok : FileResult::CannotWrite;
}

CollectionRead ReadTextFile(const std::filesystem::path &path, const ReadProgress &progress)
{
    if (isOtherThanAFile(path)) {
        return {nullptr, FileResult::NotAFile};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {nullptr, FileResult::CannotOpen};
    }
    return readWatched(in, path, progress, readText);
}

FileResult WriteBoardLineFile(const CKelroArc &arc, const std::filesystem::path &path)
{
    const bool written = replaceFile(path, [&arc](int fd) {
        try {
            return WriteBoardLines(arc, [fd](std::string_view text) { return writeAll(fd, text); });
        } catch (const std::bad_alloc &) {
            return false;
        }
    });
    return written ? FileResult::Ok : FileResult::CannotWrite;
}
