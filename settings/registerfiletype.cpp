#include "settings/registerfiletype.h"

#include "resources/pictures.h"
#include "resources/resourceids.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr char MimeType[] = "application/x-kelro";
// The package's entry, and the one written for a game that is not installed: a different name,
// so that the user's entry never hides the package's.
constexpr char PackageDesktopId[] = "jp.vantrel.kelro.desktop";
constexpr char DesktopId[] = "kelro.desktop";
constexpr int ToolTimeoutMs = 30000;

const QByteArray MimePackage = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-kelro">
    <comment>ケルロ 問題集</comment>
    <icon name="application-x-kelro"/>
    <glob pattern="*.kelro"/>
  </mime-type>
</mime-info>
)";

QByteArray desktopEntry(const QString &execValue)
{
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Kelro\n"
                             "Name[ja]=ケルロ\n"
                             "GenericName=Number-placement puzzle\n"
                             "GenericName[ja]=数字パズル\n"
                             "Exec=") +
           execValue.toUtf8() +
           QByteArrayLiteral("\n"
                             "Icon=kelro\n"
                             "Terminal=false\n"
                             "Categories=Game;LogicGame;\n"
                             "MimeType=application/x-kelro;\n");
}

QString xdgHome(const char *variable, const char *fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // Relative paths are invalid in these variables and are ignored.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + u'/' + QLatin1String(fallback);
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(contents);
    return file.commit();
}

bool copyResource(const QString &resource, const QString &path)
{
    QFile source(resource);
    if (resource.isEmpty() || !source.open(QIODevice::ReadOnly))
        return false;
    return writeFile(path, source.readAll());
}

bool isKeyOf(const QByteArray &line, const QByteArray &key)
{
    const qsizetype equals = line.indexOf('=');
    return equals > 0 && line.left(equals).trimmed() == key;
}

// The list with the default application of the type set in [Default Applications], everything
// else kept as it was.
QByteArray withDefaultApplication(const QByteArray &list, const QByteArray &desktopId)
{
    const QByteArray entry = QByteArray(MimeType) + '=' + desktopId + ';';
    QList<QByteArray> lines = list.split('\n');
    qsizetype header = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith('[')) {
            if (header >= 0)
                break;
            if (line == "[Default Applications]")
                header = i;
        } else if (header >= 0 && isKeyOf(line, MimeType)) {
            lines[i] = entry;
            return lines.join('\n');
        }
    }
    if (header >= 0) {
        lines.insert(header + 1, entry);
        return lines.join('\n');
    }
    QByteArray result = list;
    if (!result.isEmpty() && !result.endsWith('\n'))
        result += '\n';
    if (!result.isEmpty())
        result += '\n';
    return result + "[Default Applications]\n" + entry + '\n';
}

bool setDefaultApplication(const QString &path, const QByteArray &desktopId)
{
    QByteArray list;
    if (QFile file(path); file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return false; // never replace a list that could not be read
        list = file.readAll();
    }
    return writeFile(path, withDefaultApplication(list, desktopId));
}

// Started directly, without a shell, and only when installed.
void runTool(const QString &name, const QString &folder)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return;
    QProcess process;
    process.setProgram(program);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (process.waitForStarted() && !process.waitForFinished(ToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
}

QStringList xdgDataDirs()
{
    QStringList dirs;
    const QString value = qEnvironmentVariable("XDG_DATA_DIRS");
    for (const QString &dir : value.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            dirs << QDir::cleanPath(dir);
    }
    if (dirs.isEmpty())
        dirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    return dirs;
}

// The program named first by the entry's Exec key, unquoted; empty when there is none.
QString execProgram(const QString &entryPath)
{
    QFile entry(entryPath);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (!line.startsWith(QLatin1String("Exec=")))
            continue;
        QString program = line.mid(5).section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (program.startsWith(u'"'))
            program = line.mid(5).trimmed().section(u'"', 1, 1);
        return program;
    }
    return {};
}

// Where a program named without a path is found for an entry under `dataDir` (as
// /usr/share/applications runs /usr/games/kelro), then on the PATH.
QStringList candidatePrograms(const QString &program, const QString &dataDir)
{
    if (QDir::isAbsolutePath(program))
        return {program};
    const QDir prefix(dataDir + QStringLiteral("/.."));
    return {prefix.filePath(QStringLiteral("games/") + program),
            prefix.filePath(QStringLiteral("bin/") + program),
            QStandardPaths::findExecutable(program)};
}

bool sameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

bool IsInstalledSystemWide(const QString &programPath)
{
    for (const QString &dir : xdgDataDirs()) {
        const QString entry = dir + QStringLiteral("/applications/") + PackageDesktopId;
        if (!QFileInfo::exists(entry) ||
            !QFileInfo::exists(dir + QStringLiteral("/mime/packages/kelro.xml")))
            continue;
        const QString program = execProgram(entry);
        if (program.isEmpty())
            continue;
        for (const QString &candidate : candidatePrograms(program, dir)) {
            if (sameFile(candidate, programPath))
                return true;
        }
    }
    return false;
}

QString XdgDataHome()
{
    return xdgHome("XDG_DATA_HOME", ".local/share");
}

QString XdgConfigHome()
{
    return xdgHome("XDG_CONFIG_HOME", ".config");
}

QString DesktopExecValue(const QString &programPath)
{
    // The argument is quoted whole, with ", `, $ and \ escaped by a backslash and a literal % as
    // %%; then every backslash is doubled and line breaks and tabs are escaped, because readers
    // undo the string escapes of the file before they unquote the command line.
    // GLib looks for the first word of the raw line as a program before it reads "%%" as "%",
    // so a path with a percent sign is handed to env, which GLib does find.
    QString value = programPath.contains(u'%') ? QStringLiteral("env \"") : QStringLiteral("\"");
    for (const QChar ch : programPath) {
        if (ch.unicode() < 0x20 && ch != u'\n' && ch != u'\t' && ch != u'\r')
            return {};
        if (ch == u'\x7f')
            return {};
        switch (ch.unicode()) {
        case u'"':
        case u'`':
        case u'$':
            value += QStringLiteral("\\\\"); // one backslash for the quoting, doubled
            value += ch;
            break;
        case u'\\':
            value += QStringLiteral("\\\\\\\\");
            break;
        case u'%':
            value += QStringLiteral("%%");
            break;
        case u'\n':
            value += QStringLiteral("\\n");
            break;
        case u'\t':
            value += QStringLiteral("\\t");
            break;
        case u'\r':
            value += QStringLiteral("\\r");
            break;
        default:
            value += ch;
        }
    }
    return value + QStringLiteral("\" %f");
}

bool RegisterFileType()
{
    return RegisterFileType(QCoreApplication::applicationFilePath());
}

bool RegisterFileType(const QString &programPath)
{
    // The package has registered the entry and the type for everyone: only the user's choice
    // is missing, and nothing of ours outlives the package's removal.
    if (IsInstalledSystemWide(programPath))
        return setDefaultApplication(
            QDir(XdgConfigHome()).filePath(QStringLiteral("mimeapps.list")), PackageDesktopId);
    const QString exec = DesktopExecValue(QFileInfo(programPath).absoluteFilePath());
    const QDir data(XdgDataHome());
    const QDir config(XdgConfigHome());
    const QString icons = QStringLiteral("icons/hicolor/scalable/");
    bool written = writeFile(data.filePath(QStringLiteral("mime/packages/kelro.xml")), MimePackage);
    written =
        !exec.isEmpty() &&
        writeFile(data.filePath(QStringLiteral("applications/") + DesktopId), desktopEntry(exec)) &&
        written;
    written = setDefaultApplication(config.filePath(QStringLiteral("mimeapps.list")), DesktopId) &&
              written;
    written =
        copyResource(IconResourcePath(Res::CollectionIcon),
                     data.filePath(icons + QStringLiteral("mimetypes/application-x-kelro.svg"))) &&
        written;
    written = copyResource(IconResourcePath(Res::ProgramIcon),
                           data.filePath(icons + QStringLiteral("apps/kelro.svg"))) &&
              written;
    runTool(QStringLiteral("update-mime-database"), data.filePath(QStringLiteral("mime")));
    runTool(QStringLiteral("update-desktop-database"),
            data.filePath(QStringLiteral("applications")));
    return written;
}
