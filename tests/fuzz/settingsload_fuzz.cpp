// Loading the settings from any settings file. Loading only reads: the file stays as it was.
// The record it gives is saved and loaded again unchanged, a store without a mask brings every
// default-on option back, and loading stays within its time and memory budget.
#include "settings/settings.h"
#include "tests/fuzz/fuzzbudget.h"
#include "tests/fuzz/fuzzcheck.h"

#include <QGuiApplication>
#include <QSettings>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Values of the form @Variant(...) are unpacked by Qt's data stream, which takes a stored length
// on trust for one block of a few megabytes before it finds the data missing.
constexpr std::int64_t QtStreamHeap = 16 << 20;

fs::path storeFolder;

void removeStoreFolder()
{
    std::error_code ignored;
    fs::remove_all(storeFolder, ignored);
}

// The game loads its settings with its application object in place, and some values a store
// may hold (pictures, fonts) can only be unpacked with one.
void startApplication()
{
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "settings_load";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

// The store file under a private XDG_CONFIG_HOME, set before the first store is opened.
const fs::path &storeFile()
{
    static const fs::path file = [] {
        std::string pattern = (fs::temp_directory_path() / "kelro-settings-fuzz-XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        storeFolder = pattern;
        std::atexit(removeStoreFolder);
        ::setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
        fs::create_directories(storeFolder / "Vantrel");
        startApplication();
        return storeFolder / "Vantrel" / "KelroPro.conf";
    }();
    return file;
}

std::string fileBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The store keeps parsed files while their size and time stay the same; every input gets a
// time of its own, so each one is read afresh.
void writeStore(std::string_view bytes)
{
    static long long stamp = 1000000000;
    {
        std::ofstream out(storeFile(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FUZZ_CHECK(out.flush());
    }
    ++stamp;
    const timespec times[2] = {{stamp, 0}, {stamp, 0}};
    FUZZ_CHECK(::utimensat(AT_FDCWD, storeFile().c_str(), times, 0) == 0);
}

bool sameRecord(CSettings &a, CSettings &b)
{
    for (int i = 0; i < ColorCount; ++i) {
        if (a.GetColor(i) != b.GetColor(i)) {
            return false;
        }
    }
    return a.Flags == b.Flags && a.SaveMode(-1) == b.SaveMode(-1) &&
           a.WindowRect.Left == b.WindowRect.Left && a.WindowRect.Top == b.WindowRect.Top &&
           a.WindowRect.Right == b.WindowRect.Right && a.WindowRect.Bottom == b.WindowRect.Bottom;
}

} // namespace

// Qt's data stream also reserves room for a stored element count before it finds the elements
// missing, so a short file can ask for gigabytes at once. The game gets such a request refused
// by the system and Qt goes on; the sanitizer's allocator is told to refuse it the same way
// rather than to map it.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=256";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    writeStore(bytes);

    CSettings loaded;
    CFuzzBudget budget(size, QtStreamHeap);
    loaded.Load();
    budget.Check("settings load");
    FUZZ_CHECK(fileBytes(storeFile()) == bytes);

    // Without a stored mask (and no escape that could spell one) no default-on option is off.
    if (bytes.find("FlagMask") == std::string_view::npos &&
        bytes.find('%') == std::string_view::npos) {
        FUZZ_CHECK((loaded.Flags & DefaultFlags) == DefaultFlags);
    }

    loaded.Save();
    CSettings again;
    again.Load();
    FUZZ_CHECK(sameRecord(loaded, again));
    const QSettings store(QString::fromStdString(storeFile().string()), QSettings::IniFormat);
    FUZZ_CHECK(store.value(QStringLiteral("Property/FlagMask")).toUInt() == KnownFlags);
    return 0;
}
