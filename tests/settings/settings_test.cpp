/*
 * Checks how a CSettings record goes to the QSettings store and comes back. Tests plant raw values
 * with store() and look at the record after Load, or call Save and read the raw values with
 * stored(). A value that is absent or unusable gives way to its default, and a store that cannot
 * be read or written raises no error. The tests share one store on disk, so both fixtures empty it
 * before and after each test.
 */
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <gtest/gtest.h>

#include <climits>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// The test main points XDG_CONFIG_HOME at a temporary folder; every test starts without a store.
class SettingsStore : public ::testing::Test
{
protected:
    SettingsStore() { removeStore(); }
    ~SettingsStore() override { removeStore(); }

    static QString folder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Vantrel";
    }
    static QString file() { return folder() + "/KelroPro.conf"; }

    static void removeStore()
    {
        // Each path is tried as a folder and as a file, because tests leave a folder or a pipe in
        // place of the file and a file in place of the folder. A call that does not fit what is
        // there does nothing.
        QDir(file()).removeRecursively();
        QFile::remove(file());
        QDir(folder()).removeRecursively();
        QFile::remove(folder());
    }

    // Values as another run (or a hand-edited file) left them.
    static void store(const std::vector<std::pair<const char *, QVariant>> &values)
    {
        // Leaving the function destroys the QSettings object, which writes the values out before
        // Load reads them. Values already stored stay, so a test with several cases has to call
        // removeStore between them unless it wants them added up.
        QSettings settings("Vantrel", "KelroPro");
        for (const auto &[key, value] : values)
            settings.setValue(key, value);
    }

    static QVariant stored(const char *key) { return QSettings("Vantrel", "KelroPro").value(key); }

    // A record full of values that no default has, to see Load overwrite every one of them.
    static CSettings scrambled()
    {
        CSettings settings;
        settings.Flags = 0xDEADBEEF;
        settings.SaveMode(TimeTrial);
        settings.WindowRect = {1, 2, 3, 4};
        for (int i = 0; i < ColorCount; ++i)
            settings.SetColor(i, 0x123456);
        return settings;
    }

    static void expectDefaults(CSettings &settings)
    {
        EXPECT_EQ(settings.Flags, DefaultFlags);
        // An argument out of range is not accepted and the current mode is returned, so -1 reads
        // the mode without changing it.
        EXPECT_EQ(settings.SaveMode(-1), SaveAll);
        // Zero and negative positions are real ones (a test below saves -8 and -30), so INT_MIN
        // stands for an edge that was not stored.
        EXPECT_EQ(settings.WindowRect.Left, INT_MIN);
        EXPECT_EQ(settings.WindowRect.Top, INT_MIN);
        EXPECT_EQ(settings.WindowRect.Right, 0);
        EXPECT_EQ(settings.WindowRect.Bottom, 0);
        for (int i = 0; i < ColorCount; ++i)
            EXPECT_EQ(settings.GetColor(i), DefaultColors[size_t(i)]) << "colour " << i;
    }
};

TEST_F(SettingsStore, FirstRunGivesTheDefaults)
{
    CSettings settings = scrambled();
    settings.Load();
    expectDefaults(settings);
    // The literals from here on pin the values themselves; expectDefaults compares with the
    // constants and would follow a change in them.
    EXPECT_EQ(settings.Flags, 0x3193Bu);
    EXPECT_FALSE(settings.Flags & DisableIllegal);
    EXPECT_FALSE(settings.Flags & NoEmphasisDone);
    EXPECT_FALSE(settings.Flags & DblClickErase);
    EXPECT_EQ(settings.BackGround, 0xFFFFFFu);
    EXPECT_EQ(settings.ConstNumber, 0x008000u);
    EXPECT_EQ(settings.CompNumber, 0x0000FFu);
    EXPECT_EQ(settings.EmphasizedNum, 0xFF00FFu);
    EXPECT_EQ(settings.CursorPos, 0xFFFF00u);
    EXPECT_FALSE(QFile::exists(file())) << "loading writes nothing";
}

// The mask tells which options the writer of the store knew. Each row fits one rule: the stored
// flags, plus those default-on options that the mask lacks. With mask 0x1F7F and flags 0, the
// defaults 0x3193B without the mask's bits leave 0x30000, the tool bar and the status bar. The
// full mask adds nothing, so an option switched off stays off.
TEST_F(SettingsStore, FlagMaskDecidesWhichDefaultOnOptionsComeBack)
{
    struct Case
    {
        const char *What;
        QVariant Mask; // invalid: not stored
        QVariant Flags;
        std::uint32_t Expected;
    } cases[] = {
        {"no mask: every default-on option comes back on", {}, 0u, DefaultFlags},
        {"no mask keeps default-off options as stored",
         {},
         DisableIllegal,
         DefaultFlags | DisableIllegal},
        {"full mask, nothing on", KnownFlags, 0u, 0u},
        {"full mask keeps the stored word", KnownFlags, ShowDeadEnd | ShowToolBar,
         ShowDeadEnd | ShowToolBar},
        {"a writer that knew nothing of the bars", 0x1F7Fu, 0u, ShowToolBar | ShowStatusBar},
        {"meaningless bits ride along", KnownFlags, 0xFFFC0000u, 0xFFFC0000u},
        {"a mask without default-off bits never switches them on", 0u, 0u, DefaultFlags},
    };
    for (const Case &c : cases) {
        removeStore();
        if (c.Mask.isValid())
            store({{"Property/FlagMask", c.Mask}, {"Property/Flags", c.Flags}});
        else
            store({{"Property/Flags", c.Flags}});
        CSettings settings;
        settings.Load();
        EXPECT_EQ(settings.Flags, c.Expected) << c.What;
    }
}

TEST_F(SettingsStore, SaveWritesTheFixedMaskAndEveryValue)
{
    CSettings settings;
    settings.Flags = 0;
    settings.SaveMode(SaveCompleted);
    settings.WindowRect = {-8, -30, 1024, 768};
    settings.ConstNumber = 0x00A000;
    settings.Save();

    // The mask is written in full although no flag is on. That is what lets the zero word load
    // below as every option off, and not as a store that lacks them.
    EXPECT_EQ(stored("Property/FlagMask").toLongLong(), 0x31F7F);
    EXPECT_EQ(stored("Property/Flags").toLongLong(), 0);
    EXPECT_EQ(stored("Property/Savemode").toLongLong(), 1);
    EXPECT_EQ(stored("Window/Reft").toLongLong(), -8);
    EXPECT_EQ(stored("Window/Top").toLongLong(), -30);
    EXPECT_EQ(stored("Window/Right").toLongLong(), 1024);
    EXPECT_EQ(stored("Window/Bottom").toLongLong(), 768);
    EXPECT_FALSE(stored("Window/Left").isValid());
    EXPECT_EQ(stored("Color/ConstNumber").toLongLong(), 0x00A000);
    EXPECT_EQ(stored("Color/CursorPos").toLongLong(), 0xFFFF00);

    CSettings again = scrambled();
    again.Load();
    EXPECT_EQ(again.Flags, 0u) << "every option off stays off";
    EXPECT_EQ(again.SaveMode(-1), SaveCompleted);
    EXPECT_EQ(again.WindowRect.Left, -8);
    EXPECT_EQ(again.WindowRect.Bottom, 768);
    EXPECT_EQ(again.ConstNumber, 0x00A000u);
    EXPECT_EQ(again.BackGround, 0xFFFFFFu);
}

// The left edge is read from the key "Reft" alone, so a value under "Left" changes nothing. The
// second store() adds to the four values already there, and only then does the left edge load as
// 5.
TEST_F(SettingsStore, LeftEdgeLivesUnderReftOnly)
{
    store({{"Window/Left", 5}, {"Window/Top", 6}, {"Window/Right", 7}, {"Window/Bottom", 8}});
    CSettings settings;
    settings.Load();
    EXPECT_EQ(settings.WindowRect.Left, INT_MIN);
    EXPECT_EQ(settings.WindowRect.Top, 6);
    store({{"Window/Reft", 5}});
    settings.Load();
    EXPECT_EQ(settings.WindowRect.Left, 5);
}

// A save mode that no radio button stands for would drop the player's digits on the next save.
TEST_F(SettingsStore, SaveModeOutsideTheRangeLoadsAsTheDefaultAndIsNotAccepted)
{
    for (const int damaged : {7, 3, -1, INT_MIN}) {
        store({{"Property/Savemode", damaged}});
        CSettings settings = scrambled();
        settings.Load();
        EXPECT_EQ(settings.SaveMode(-1), SaveAll) << damaged;
    }
    // The call answers with the mode in force afterwards: 3 and -1 lie just outside the range 0 to
    // 2 and leave the 2 set before them.
    CSettings settings;
    EXPECT_EQ(settings.SaveMode(2), 2);
    EXPECT_EQ(settings.SaveMode(3), 2);
    EXPECT_EQ(settings.SaveMode(-1), 2);
    EXPECT_EQ(settings.SaveMode(0), 0);
}

// A pipe where the store should be would block the start for ever.
TEST_F(SettingsStore, StoreThatIsNotARegularFileIsIgnored)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
    CSettings settings = scrambled();
    settings.Load();
    expectDefaults(settings);
    // Saving must neither wait for a reader of the pipe nor replace it with a file.
    settings.Save();
    EXPECT_FALSE(QFileInfo(file()).isFile());
}

// A number is taken if it fits 32 bits either signed or unsigned, from -2147483648 to 4294967295,
// and is kept as its bit pattern: "-1" loads as 0xFFFFFFFF. One step beyond either end, a
// fraction, hexadecimal text or a list gives the default, and only for that one key.
TEST_F(SettingsStore, ValuesThatAreNotThirtyTwoBitIntegersGetTheirDefaults)
{
    struct Case
    {
        QVariant Value;
        bool Valid;
        std::uint32_t Loaded; // when valid
    } cases[] = {
        {"abc", false, 0},
        {"12abc", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
        {"", false, 0},
        {"4294967296", false, 0},
        {"-2147483649", false, 0},
        {QStringList{"1", "2"}, false, 0},
        {"4294967295", true, 0xFFFFFFFF},
        {"-1", true, 0xFFFFFFFF},
        {"-2147483648", true, 0x80000000},
        {"255", true, 255},
    };
    for (const Case &c : cases) {
        removeStore();
        store({{"Color/Frame", c.Value}, {"Color/Number", 0x111111}});
        CSettings settings;
        settings.Load();
        EXPECT_EQ(settings.Frame, c.Valid ? c.Loaded : DefaultColors[1])
            << c.Value.toString().toStdString();
        EXPECT_EQ(settings.Number, 0x111111u) << "the neighbouring value is unaffected";
    }
}

TEST_F(SettingsStore, UnreadableOrDamagedStoreGivesTheDefaults)
{
    QDir().mkpath(file()); // a folder where the file should be
    CSettings settings = scrambled();
    settings.Load();
    expectDefaults(settings);

    removeStore();
    QDir().mkpath(folder());
    QFile damaged(file());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The bytes contain a zero, so the length is taken from sizeof, less the terminator, and not
    // measured as a string.
    const char bytes[] = "\x00\xFF\x01[Property\nFlags=\x80\x81\n=\n[[[";
    damaged.write(bytes, sizeof bytes - 1);
    damaged.close();
    settings = scrambled();
    settings.Load();
    expectDefaults(settings);
}

TEST_F(SettingsStore, FailedWriteIsIgnored)
{
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QFile blocker(folder()); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CSettings settings;
    settings.Flags = 0;
    // With a plain file in place of its folder the store cannot be created. Save has to return
    // quietly and leave that file alone; Load then gives the defaults, which shows that the zero
    // flags went nowhere.
    settings.Save();
    EXPECT_TRUE(QFileInfo(folder()).isFile());
    settings.Load();
    EXPECT_EQ(settings.Flags, DefaultFlags);
}

// An argument other than 1 also counts as on, as the row with 5 shows, and bits outside the mask
// keep their value.
TEST(SettingsFlags, SetFlagSetsOrClearsTheMaskBits)
{
    struct Case
    {
        std::uint32_t Before;
        std::uint32_t Mask;
        int On;
        std::uint32_t After;
    } cases[] = {
        {0, ShowToolBar, 1, ShowToolBar},
        {DefaultFlags, ShowToolBar, 0, DefaultFlags & ~ShowToolBar},
        {0, AutoSave | AskSave, 5, AutoSave | AskSave},
        {ShowDeadEnd, ShowDuplicate, 0, ShowDeadEnd},
    };
    for (const Case &c : cases) {
        CSettings settings;
        settings.Flags = c.Before;
        settings.SetFlag(c.Mask, c.On);
        EXPECT_EQ(settings.Flags, c.After);
    }
}

// The index counts the colour fields from BackGround at 0, with DuplicateNum at 7 and CursorPos at
// 9. Setting 10 leaves its neighbour 9 alone, and reading at -1 gives 0.
TEST(SettingsColors, IndexFollowsTheFieldOrder)
{
    CSettings settings;
    settings.SetColor(9, 0x010203);
    settings.SetColor(0, 0x040506);
    settings.SetColor(10, 0x070809);
    EXPECT_EQ(settings.CursorPos, 0x010203u);
    EXPECT_EQ(settings.BackGround, 0x040506u);
    EXPECT_EQ(settings.GetColor(7), settings.DuplicateNum);
    EXPECT_EQ(settings.GetColor(-1), 0u);
}

} // namespace

namespace {

class ExtensionSettings : public testing::Test
{
protected:
    ExtensionSettings() { QSettings("Vantrel", "KelroPro").clear(); }
    ~ExtensionSettings() override { QSettings("Vantrel", "KelroPro").clear(); }
};

// The pause and print choices live under value names of their own; choices the dialog does not
// offer fall back to the defaults.
TEST_F(ExtensionSettings, PauseAndPrintChoicesRoundTripUnderTheirOwnNames)
{
    CSettings first;
    EXPECT_EQ(first.AutoPause, 1) << "on by default";
    first.AutoPause = 0;
    first.Print = {2, 6, 1, 1, 1, 1};
    first.Save();
    QSettings store("Vantrel", "KelroPro");
    EXPECT_EQ(store.value("Property/AutoPause").toInt(), 0);
    EXPECT_EQ(store.value("Print/PerPage").toInt(), 6);
    EXPECT_EQ(store.value("Property/Flags").toLongLong(), DefaultFlags)
        << "the flags are untouched";

    CSettings again;
    again.Load();
    EXPECT_EQ(again.AutoPause, 0);
    EXPECT_EQ(again.Print.Scope, 2);
    EXPECT_EQ(again.Print.PerPage, 6);
    EXPECT_EQ(again.Print.Entries + again.Print.Answers + again.Print.Header, 3);
    EXPECT_EQ(again.Print.Paper, 1);

    // None of the three is a choice on offer. 3 per page is refused although 6 is accepted, so an
    // upper limit alone would not do. Each value falls back to its own default.
    store.setValue("Print/Scope", 9);
    store.setValue("Print/PerPage", 3);
    store.setValue("Print/Paper", 5);
    // The store object stays alive, so its destructor has not written the values yet; sync does it
    // before Load.
    store.sync();
    again.Load();
    EXPECT_EQ(again.Print.Scope, 0);
    EXPECT_EQ(again.Print.PerPage, 1);
    EXPECT_EQ(again.Print.Paper, 0);
}

// The colour page's two switches are off when nothing is stored and keep their own value names;
// the ten colours stay as they were while the board follows the desktop.
TEST_F(ExtensionSettings, DesktopColoursAndMarkShapesRoundTripOffByDefault)
{
    CSettings first;
    first.Load();
    EXPECT_EQ(first.FollowDesktop, 0);
    EXPECT_EQ(first.MarkShapes, 0);
    first.FollowDesktop = 1;
    first.MarkShapes = 1;
    first.Save();
    QSettings store("Vantrel", "KelroPro");
    EXPECT_EQ(store.value("Color/FollowDesktop").toInt(), 1);
    EXPECT_EQ(store.value("Color/MarkShapes").toInt(), 1);
    EXPECT_EQ(store.value("Color/BackGround").toLongLong(), DefaultColors[0]);

    store.setValue("Color/MarkShapes", 7);
    store.setValue("Color/FollowDesktop", "yes");
    store.sync();
    CSettings again;
    again.Load();
    EXPECT_EQ(again.MarkShapes, 1) << "any other number counts as on";
    EXPECT_EQ(again.FollowDesktop, 0) << "what is no number counts as off";
}

} // namespace

TEST_F(SettingsStore, RecentFilesComeBackInOrderAndAtMostEight)
{
    CSettings written;
    // Each path goes to the front, and one already listed is moved, not doubled. After the ten
    // additions, adding 3 again puts it ahead of 10, so the eight that come back are 3, then 10
    // down to 4, while 2 and 1 drop out.
    for (int i = 1; i <= 10; ++i)
        written.AddRecentFile(QStringLiteral("/games/%1.kelro").arg(i));
    written.AddRecentFile(QStringLiteral("/games/3.kelro"));
    written.ReopenLast = 1;
    written.LastCollection = QStringLiteral("/games/3.kelro");
    written.LastBoard = 7;
    written.Save();

    CSettings read;
    read.Load();
    EXPECT_EQ(read.RecentFiles, (QStringList{"/games/3.kelro", "/games/10.kelro", "/games/9.kelro",
                                             "/games/8.kelro", "/games/7.kelro", "/games/6.kelro",
                                             "/games/5.kelro", "/games/4.kelro"}));
    EXPECT_EQ(read.ReopenLast, 1);
    EXPECT_EQ(read.LastCollection, QStringLiteral("/games/3.kelro"));
    EXPECT_EQ(read.LastBoard, 7);
}

TEST_F(SettingsStore, DamagedRecentListIsIgnored)
{
    // One bad entry discards the whole list, even the good /a.kelro before it. The rows hold a
    // relative path, a duplicate, a list in place of a single path, and an empty path.
    const std::vector<std::vector<std::pair<const char *, QVariant>>> damaged = {
        {{"Recent/File1", "/a.kelro"}, {"Recent/File2", "relative.kelro"}},
        {{"Recent/File1", "/a.kelro"}, {"Recent/File2", "/a.kelro"}},
        {{"Recent/File1", QStringList{"/a.kelro", "/b.kelro"}}},
        {{"Recent/File1", ""}},
    };
    for (const auto &values : damaged) {
        removeStore();
        store(values);
        CSettings read;
        read.Load();
        EXPECT_TRUE(read.RecentFiles.isEmpty()) << read.RecentFiles.join(u',').toStdString();
    }
}

TEST_F(SettingsStore, ReopeningTheLastCollectionIsOffByDefault)
{
    CSettings read;
    read.Load();
    EXPECT_EQ(read.ReopenLast, 0);
    EXPECT_TRUE(read.RecentFiles.isEmpty());
}
