// Saving into places that refuse the file: a folder that cannot be written, a file that may not
// be replaced, a file system that fills up part-way, a folder where the file should be. Each
// save reports the write error and leaves the old file exactly as it was.
#include "collection/collectionfile.h"
#include "tests/collection/collectiontestutil.h"
#include "tests/testfolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <sched.h>
#include <set>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Exit status of a child that could not arrange the failure it was asked for.
constexpr int CannotArrange = 77;
// The uid and gid of "nobody", for a test running as root that must feel permissions.
constexpr uid_t NobodyId = 65534;

std::string fileBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> namesIn(const fs::path &folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A collection far larger than the old file, so a write that fails part-way has begun.
std::unique_ptr<CKelroArc> largeCollection(int boards)
{
    auto arc = std::make_unique<CKelroArc>();
    arc->SetFileInfo(std::string(500, 'x'));
    for (int i = 0; i < boards; ++i) {
        CKelro *entry = arc->Append(CKelro::Create());
        entry->GetInfo()->Comment = "board " + std::to_string(i);
        setBoard(*entry->GetMap(), SolvedGrid, std::string(CellCount, '1'));
    }
    return arc;
}

// Runs body in a child process, so that limits, identities and mounts stay there, and returns
// its exit status (-1 when it did not exit normally).
int inChild(const std::function<int()> &body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Root writes wherever it likes; the permission cases run as nobody instead.
bool dropRoot()
{
    if (::geteuid() != 0) {
        return true;
    }
    return ::setgroups(0, nullptr) == 0 && ::setgid(NobodyId) == 0 && ::setuid(NobodyId) == 0;
}

int saveAs(const CKelroArc &arc, const fs::path &path)
{
    return static_cast<int>(WriteCollectionFile(arc, path, BoardSaveMode::SaveAll));
}

bool writeFile(const fs::path &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

class SaveFailure : public testing::Test
{
protected:
    void SetUp() override
    {
        folder = MakeTestFolder("kelro-save-");
        fs::permissions(folder, fs::perms::all);
        target = folder / "set.kelro";
        oldBytes = WriteCollection(*arcNamed("old"), BoardSaveMode::SaveAll);
        ASSERT_TRUE(writeFile(target, oldBytes));
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write |
                                    fs::perms::group_read | fs::perms::others_read);
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(folder, fs::perms::all, ignored);
        fs::remove_all(folder, ignored);
    }

    // The write error, the old file byte for byte, and nothing left beside it.
    void expectOldFileKept(int result, const std::set<std::string> &names = {"set.kelro"})
    {
        EXPECT_EQ(result, static_cast<int>(FileResult::CannotWrite));
        EXPECT_TRUE(fileBytes(target) == oldBytes) << "the old file changed";
        EXPECT_EQ(namesIn(folder), names);
    }

    fs::path folder;
    fs::path target;
    std::string oldBytes;
};

TEST_F(SaveFailure, WriteErrorIsToldAsTheFileCannotBeWritten)
{
    EXPECT_EQ(FileResultMessage(FileResult::CannotWrite), "ファイルが書けません。");
}

TEST_F(SaveFailure, ReadOnlyFolderKeepsTheOldFile)
{
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const auto arc = largeCollection(20);
    const int result = inChild([&] { return dropRoot() ? saveAs(*arc, target) : CannotArrange; });
    if (result == CannotArrange) {
        GTEST_SKIP() << "cannot give up root";
    }
    fs::permissions(folder, fs::perms::all);
    expectOldFileKept(result);
}

// Opening a read-only file for writing fails, so replacing it must fail too.
TEST_F(SaveFailure, ReadOnlyFileIsNotReplaced)
{
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto arc = largeCollection(20);
    const int result = inChild([&] { return dropRoot() ? saveAs(*arc, target) : CannotArrange; });
    if (result == CannotArrange) {
        GTEST_SKIP() << "cannot give up root";
    }
    expectOldFileKept(result);
}

// The file size limit of ulimit -f: writes beyond it fail with EFBIG once SIGXFSZ is ignored.
TEST_F(SaveFailure, FileSizeLimitReachedPartWayKeepsTheOldFile)
{
    const auto arc = largeCollection(200);
    const int result = inChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return CannotArrange;
        }
        return saveAs(*arc, target);
    });
    ASSERT_NE(result, CannotArrange);
    expectOldFileKept(result);
}

// A private mount of a 64 KiB tmpfs: as root a mount namespace, otherwise a user namespace too.
bool mountSmallFileSystem(const fs::path &where)
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (uid != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !writeFile("/proc/self/setgroups", "deny") ||
            !writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") == 0;
}

// The file system fills up while the new file is written; the mount lives only in the child,
// which therefore checks the old file itself: bit 1 result, bit 2 old bytes, bit 4 leftovers.
TEST_F(SaveFailure, FileSystemFullPartWayKeepsTheOldFile)
{
    const fs::path mountPoint = folder / "small";
    fs::create_directory(mountPoint);
    const auto arc = largeCollection(1000);
    ASSERT_GT(WriteCollection(*arc, BoardSaveMode::SaveAll).size(), 2 * 64 * 1024u);
    const int result = inChild([&] {
        if (!mountSmallFileSystem(mountPoint)) {
            return CannotArrange;
        }
        const fs::path small = mountPoint / "set.kelro";
        if (!writeFile(small, oldBytes)) {
            return CannotArrange;
        }
        int faults = 0;
        if (saveAs(*arc, small) != static_cast<int>(FileResult::CannotWrite)) {
            faults |= 1;
        }
        if (fileBytes(small) != oldBytes) {
            faults |= 2;
        }
        if (namesIn(mountPoint) != std::set<std::string>{"set.kelro"}) {
            faults |= 4;
        }
        return faults;
    });
    if (result == CannotArrange) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    EXPECT_EQ(result, 0) << "1: not the write error, 2: old file changed, 4: files left behind";
}

TEST_F(SaveFailure, FolderInPlaceOfTheFileStaysAsItWas)
{
    const fs::path inPlace = folder / "boards.kelro";
    fs::create_directory(inPlace);
    ASSERT_TRUE(writeFile(inPlace / "inside.txt", "kept"));
    const int result = saveAs(*largeCollection(20), inPlace);
    expectOldFileKept(result, {"boards.kelro", "set.kelro"});
    EXPECT_TRUE(fs::is_directory(inPlace));
    EXPECT_EQ(namesIn(inPlace), std::set<std::string>{"inside.txt"});
    EXPECT_EQ(fileBytes(inPlace / "inside.txt"), "kept");
}

} // namespace
