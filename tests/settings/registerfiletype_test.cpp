#include "settings/registerfiletype.h"

#include "resources/pictures.h"
#include "resources/resourceids.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Undoes the escapes of a desktop entry string value; nullopt for an escape the format lacks.
std::optional<QString> unescapeValue(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\') {
            text += value[i];
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        switch (value[i].unicode()) {
        case u's':
            text += u' ';
            break;
        case u'n':
            text += u'\n';
            break;
        case u't':
            text += u'\t';
            break;
        case u'r':
            text += u'\r';
            break;
        case u'\\':
            text += u'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return text;
}

// Splits an unescaped Exec value into its arguments by the Desktop Entry quoting rules, with
// "%%" read as "%" and field codes such as "%f" kept; nullopt when the line breaks the rules
// (a reserved character outside quotes, an escape the rules lack, an open quote).
std::optional<QStringList> splitExec(const QString &line)
{
    const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QStringList args;
    QString arg;
    bool inArg = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (ch == u' ') {
            if (inArg)
                args << arg;
            arg.clear();
            inArg = false;
        } else if (ch == u'"') {
            inArg = true;
            for (++i; i < line.size() && line[i] != u'"'; ++i) {
                if (line[i] == u'\\') {
                    if (++i == line.size() || !QStringLiteral("\"`$\\").contains(line[i]))
                        return std::nullopt;
                }
                arg += line[i];
            }
            if (i == line.size())
                return std::nullopt;
        } else if (reserved.contains(ch)) {
            return std::nullopt;
        } else {
            arg += ch;
            inArg = true;
        }
    }
    if (inArg)
        args << arg;
    for (QString &a : args) {
        if (a != QStringLiteral("%f"))
            a.replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    return args;
}

std::optional<QStringList> argvOf(const QString &execValue)
{
    const std::optional<QString> line = unescapeValue(execValue);
    return line ? splitExec(*line) : std::nullopt;
}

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

// Points both XDG folders into a fresh temporary folder for one test.
class RegisterFileTypeTest : public ::testing::Test
{
protected:
    RegisterFileTypeTest()
        : oldData(qgetenv("XDG_DATA_HOME"))
        , oldConfig(qgetenv("XDG_CONFIG_HOME"))
        , oldDataDirs(qgetenv("XDG_DATA_DIRS"))
    {
        qputenv("XDG_DATA_HOME", data().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", config().toLocal8Bit());
        // No package installed system-wide, whatever this machine has.
        qputenv("XDG_DATA_DIRS", folder.filePath(QStringLiteral("system")).toLocal8Bit());
    }
    ~RegisterFileTypeTest() override
    {
        qputenv("XDG_DATA_HOME", oldData);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        qputenv("XDG_DATA_DIRS", oldDataDirs);
    }

    QString data() const { return folder.filePath(QStringLiteral("share")); }
    QString config() const { return folder.filePath(QStringLiteral("conf")); }
    QString desktopEntry() const { return data() + QStringLiteral("/applications/kelro.desktop"); }
    QString mimeApps() const { return config() + QStringLiteral("/mimeapps.list"); }

    QTemporaryDir folder;
    QByteArray oldData;
    QByteArray oldConfig;
    QByteArray oldDataDirs;
};

// Blanks, both quotes, a dollar, backquotes, a backslash, a percent sign and Japanese.
const QString AwkwardPath =
    QStringLiteral("/opt/My \"Games\"/it's $HOME `id` \\n 100%/ケルロ/kelro");

TEST(DesktopExec, QuotedPathsParseBackToTheSameArguments)
{
    const QString paths[] = {
        AwkwardPath,
        QStringLiteral("/usr/games/kelro"),
        QStringLiteral("/a\\\\b/\"\"/$$/``/%%/%f/kelro"),
        QStringLiteral("/line\nbreak/and\ttab/kelro"),
        QStringLiteral("/x;rm -rf ~|&>(y)*?#/kelro"),
    };
    for (const QString &path : paths) {
        const QString exec = DesktopExecValue(path);
        const std::optional<QStringList> argv = argvOf(exec);
        ASSERT_TRUE(argv.has_value()) << exec.toStdString();
        QStringList expected{path, QStringLiteral("%f")};
        if (path.contains(u'%'))
            expected.prepend(QStringLiteral("env"));
        EXPECT_EQ(*argv, expected) << exec.toStdString();
        EXPECT_FALSE(exec.contains(u'\n')) << "one line of the file";
    }
    EXPECT_EQ(DesktopExecValue(QStringLiteral("/usr/games/kelro")), "\"/usr/games/kelro\" %f");
    EXPECT_EQ(DesktopExecValue(QStringLiteral("/a $b/c")), "\"/a \\\\$b/c\" %f");
    EXPECT_EQ(DesktopExecValue(QStringLiteral("/bell\a/kelro")), "") << "no control characters";
    // GLib takes the first word of the raw line, "%%" unread, as the program it must find.
    EXPECT_EQ(DesktopExecValue(QStringLiteral("/opt/100%/kelro")), "env \"/opt/100%%/kelro\" %f");
}

TEST_F(RegisterFileTypeTest, WritesThePackageTheEntryTheDefaultAndTheIcon)
{
    ASSERT_TRUE(folder.isValid());
    EXPECT_TRUE(RegisterFileType(AwkwardPath));

    EXPECT_EQ(readFile(data() + QStringLiteral("/mime/packages/kelro.xml")),
              QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-kelro">
    <comment>ケルロ 問題集</comment>
    <icon name="application-x-kelro"/>
    <glob pattern="*.kelro"/>
  </mime-type>
</mime-info>
)"));

    const QByteArray entry = readFile(desktopEntry());
    EXPECT_EQ(entry, QByteArray("[Desktop Entry]\n"
                                "Type=Application\n"
                                "Name=Kelro\n"
                                "Name[ja]=ケルロ\n"
                                "GenericName=Number-placement puzzle\n"
                                "GenericName[ja]=数字パズル\n"
                                "Exec=env \"/opt/My \\\\\"Games\\\\\"/it's \\\\$HOME \\\\`id\\\\` "
                                "\\\\\\\\n 100%%/ケルロ/kelro\" %f\n"
                                "Icon=kelro\n"
                                "Terminal=false\n"
                                "Categories=Game;LogicGame;\n"
                                "MimeType=application/x-kelro;\n"));
    for (const QByteArray &line : entry.split('\n')) {
        if (line.startsWith("Exec=")) {
            const std::optional<QStringList> argv = argvOf(QString::fromUtf8(line.mid(5)));
            ASSERT_TRUE(argv.has_value());
            EXPECT_EQ(*argv,
                      QStringList({QStringLiteral("env"), AwkwardPath, QStringLiteral("%f")}));
        }
    }

    EXPECT_EQ(readFile(mimeApps()),
              QByteArray("[Default Applications]\napplication/x-kelro=kelro.desktop;\n"));

    const QString icons = data() + QStringLiteral("/icons/hicolor/scalable/");
    EXPECT_EQ(readFile(icons + QStringLiteral("mimetypes/application-x-kelro.svg")),
              readFile(IconResourcePath(Res::CollectionIcon)));
    EXPECT_EQ(readFile(icons + QStringLiteral("apps/kelro.svg")),
              readFile(IconResourcePath(Res::ProgramIcon)));
    EXPECT_NE(readFile(IconResourcePath(Res::CollectionIcon)), "(missing)");

    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        EXPECT_TRUE(QFile::exists(data() + QStringLiteral("/mime/mime.cache")));
    }
}

TEST_F(RegisterFileTypeTest, DesktopEntryValidates)
{
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    RegisterFileType(AwkwardPath);
    QProcess process;
    process.start(validator, {desktopEntry()});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains("error")) << output.toStdString();
}

struct MimeAppsCase
{
    const char *Before;
    const char *After;
};

const MimeAppsCase MimeAppsCases[] = {
    {"[Default Applications]\r\ntext/plain=gedit.desktop\r\napplication/x-kelro = old.desktop\r\n"
     "\r\n[Added Associations]\r\napplication/x-kelro=old.desktop;\r\n",
     "[Default Applications]\r\ntext/plain=gedit.desktop\r\napplication/x-kelro=kelro.desktop;\n"
     "\r\n[Added Associations]\r\napplication/x-kelro=old.desktop;\r\n"},
    {"[Added Associations]\nimage/png=gimp.desktop;\n[Default "
     "Applications]\nimage/png=eog.desktop\n",
     "[Added Associations]\nimage/png=gimp.desktop;\n[Default Applications]\n"
     "application/x-kelro=kelro.desktop;\nimage/png=eog.desktop\n"},
    {"[Added Associations]\nimage/png=gimp.desktop;",
     "[Added Associations]\nimage/png=gimp.desktop;\n\n[Default Applications]\n"
     "application/x-kelro=kelro.desktop;\n"},
};

TEST_F(RegisterFileTypeTest, DefaultApplicationIsSetAndTheRestOfTheListKept)
{
    for (const MimeAppsCase &c : MimeAppsCases) {
        ASSERT_TRUE(writeFile(mimeApps(), c.Before));
        RegisterFileType(QStringLiteral("/usr/games/kelro"));
        EXPECT_EQ(readFile(mimeApps()), QByteArray(c.After)) << c.Before;
    }
}

TEST_F(RegisterFileTypeTest, PathThatNoEntryCanHoldWritesNoEntry)
{
    EXPECT_FALSE(RegisterFileType(QStringLiteral("/odd\x01/kelro")));
    EXPECT_FALSE(QFile::exists(desktopEntry()));
    EXPECT_TRUE(QFile::exists(data() + QStringLiteral("/mime/packages/kelro.xml")));
}

TEST_F(RegisterFileTypeTest, UnwritableFoldersAreReportedOnlyByTheResult)
{
    ASSERT_TRUE(writeFile(data(), "a file where a folder should be"));
    EXPECT_FALSE(RegisterFileType(QStringLiteral("/usr/games/kelro")));
    EXPECT_TRUE(QFile::exists(mimeApps())) << "what can be written still is";
}

TEST_F(RegisterFileTypeTest, RelativeFoldersAreIgnored)
{
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", folder.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", "relative/share");
    qputenv("XDG_CONFIG_HOME", "");
    EXPECT_EQ(XdgDataHome(), folder.path() + QStringLiteral("/.local/share"));
    EXPECT_EQ(XdgConfigHome(), folder.path() + QStringLiteral("/.config"));
    qputenv("HOME", oldHome);
}

} // namespace
