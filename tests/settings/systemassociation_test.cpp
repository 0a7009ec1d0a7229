// The association button in a game installed from the package, against a fake system-wide
// installation under a temporary $XDG_DATA_DIRS: only the user's default is set, nothing hides
// the package's entry, and removing the package leaves no association behind. GLib's resolver
// (gio) answers which application would open a collection.

#include "settings/registerfiletype.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString PackageEntry = QStringLiteral("jp.vantrel.kelro.desktop");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class SystemAssociationTest : public testing::Test
{
protected:
    SystemAssociationTest()
    {
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS"})
            saved.push_back({name, qgetenv(name)});
        qputenv("XDG_DATA_HOME", userData().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", userConfig().toLocal8Bit());
        qputenv("XDG_DATA_DIRS", systemData().toLocal8Bit());
    }
    ~SystemAssociationTest() override
    {
        for (const auto &[name, value] : saved)
            qputenv(name, value);
    }

    QString userData() const { return folder.filePath(QStringLiteral("home/share")); }
    QString userConfig() const { return folder.filePath(QStringLiteral("home/config")); }
    QString prefix() const { return folder.filePath(QStringLiteral("usr")); }
    QString systemData() const { return prefix() + QStringLiteral("/share"); }
    QString installedGame() const { return prefix() + QStringLiteral("/games/kelro"); }

    // What the package puts there: its own desktop entry and MIME package, and the game.
    void InstallPackage(const QString &programFolder = QStringLiteral("games"))
    {
        ASSERT_TRUE(writeFile(systemData() + QStringLiteral("/applications/") + PackageEntry,
                              readFile(QStringLiteral(KELRO_PACKAGING_DIR "/") + PackageEntry)));
        ASSERT_TRUE(writeFile(systemData() + QStringLiteral("/mime/packages/kelro.xml"),
                              readFile(QStringLiteral(KELRO_PACKAGING_DIR "/kelro-mime.xml"))));
        const QString program = prefix() + u'/' + programFolder + QStringLiteral("/kelro");
        ASSERT_TRUE(writeFile(program, "#!/bin/sh\n"));
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    }
    void RemovePackage() { ASSERT_TRUE(QDir(prefix()).removeRecursively()); }

    QStringList UserDataFiles() const
    {
        QStringList files;
        QDirIterator it(userData(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

    // GLib's answer to "which application opens a collection", with the fake installation's
    // games on the PATH as a desktop session would have them; empty without gio.
    QString GioDefault() const
    {
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        if (gio.isEmpty())
            return QStringLiteral("(no gio)");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), prefix() + QStringLiteral("/games:") +
                                                       environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(gio, {QStringLiteral("mime"), QStringLiteral("application/x-kelro")});
        if (!process.waitForFinished(30000))
            return QStringLiteral("(gio hangs)");
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        const qsizetype colon = output.indexOf(QStringLiteral("”: "));
        if (!output.startsWith(QStringLiteral("Default application")) || colon < 0)
            return {};
        return output.mid(colon + 3).section(u'\n', 0, 0).trimmed();
    }

    bool HaveGio() const
    {
        return !QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty();
    }

    QTemporaryDir folder;
    std::vector<std::pair<const char *, QByteArray>> saved;
};

TEST_F(SystemAssociationTest, InstalledGameSetsOnlyTheDefaultAndRemovalLeavesNothing)
{
    InstallPackage();
    ASSERT_TRUE(IsInstalledSystemWide(installedGame()));
    EXPECT_TRUE(RegisterFileType(installedGame()));

    EXPECT_EQ(
        readFile(userConfig() + QStringLiteral("/mimeapps.list")),
        QByteArray("[Default Applications]\napplication/x-kelro=jp.vantrel.kelro.desktop;\n"));
    EXPECT_EQ(UserDataFiles(), QStringList()) << "no entry, type or icon of the user's own";
    if (HaveGio()) {
        EXPECT_EQ(GioDefault(), PackageEntry);
    }

    RemovePackage();
    EXPECT_EQ(UserDataFiles(), QStringList());
    if (HaveGio()) {
        EXPECT_EQ(GioDefault(), QString()) << "no association points at the removed game";
    }
}

TEST_F(SystemAssociationTest, GameBesideAnInstalledPackageWritesAnEntryThatHidesNothing)
{
    InstallPackage();
    const QString buildTree = folder.filePath(QStringLiteral("src/build/shell/kelro"));
    ASSERT_TRUE(writeFile(buildTree, "#!/bin/sh\n"));
    QFile::setPermissions(buildTree, QFile::permissions(buildTree) | QFile::ExeOwner);
    ASSERT_FALSE(IsInstalledSystemWide(buildTree));
    EXPECT_TRUE(RegisterFileType(buildTree));

    const QString userEntries = userData() + QStringLiteral("/applications/");
    EXPECT_TRUE(QFile::exists(userEntries + QStringLiteral("kelro.desktop")));
    EXPECT_FALSE(QFile::exists(userEntries + PackageEntry)) << "the package's entry stays visible";
    if (HaveGio()) {
        EXPECT_EQ(GioDefault(), QStringLiteral("kelro.desktop"));
    }
}

struct InstallationCase
{
    const char *Name;
    const char *ExecLine;   // replaces the package entry's Exec line; empty keeps it
    const char *ProgramDir; // where the package put the game, under the prefix
    bool WithMimePackage;
    bool Installed; // for the game at <prefix>/<programDir>/kelro
};

const InstallationCase InstallationCases[] = {
    {"GamesFolder", "", "games", true, true},
    {"BinFolder", "", "bin", true, true},
    {"AbsoluteExec", "Exec=\"@PREFIX@/games/kelro\" %f", "games", true, true},
    {"OtherProgram", "Exec=gnome-sudoku %f", "games", true, false},
    {"NoMimePackage", "", "games", false, false},
};

class InstallationTest : public SystemAssociationTest,
                         public testing::WithParamInterface<InstallationCase>
{};

TEST_P(InstallationTest, TheGameIsInstalledOnlyWhenThePackagesEntryRunsIt)
{
    const InstallationCase &c = GetParam();
    InstallPackage(QString::fromLatin1(c.ProgramDir));
    const QString entry = systemData() + QStringLiteral("/applications/") + PackageEntry;
    if (*c.ExecLine) {
        QByteArray text = readFile(entry);
        const qsizetype start = text.indexOf("Exec=");
        const qsizetype end = text.indexOf('\n', start);
        text.replace(start, end - start,
                     QByteArray(c.ExecLine).replace("@PREFIX@", prefix().toUtf8()));
        ASSERT_TRUE(writeFile(entry, text));
    }
    if (!c.WithMimePackage)
        QFile::remove(systemData() + QStringLiteral("/mime/packages/kelro.xml"));
    const QString game =
        prefix() + u'/' + QString::fromLatin1(c.ProgramDir) + QStringLiteral("/kelro");
    EXPECT_EQ(IsInstalledSystemWide(game), c.Installed);
}

INSTANTIATE_TEST_SUITE_P(Entries, InstallationTest, testing::ValuesIn(InstallationCases),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
