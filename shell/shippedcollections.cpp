#include "shell/shippedcollections.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

constexpr std::array<const char *, 3> ShippedFiles{"shokyu.kelro", "chukyu.kelro", "jokyu.kelro"};

QStringList &configuredFolders()
{
    static QStringList folders;
    return folders;
}

} // namespace

QStringList ShippedFolders()
{
    if (!configuredFolders().isEmpty())
        return configuredFolders();
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(QStringLiteral("samples")),
            QDir::cleanPath(programDir.filePath(QStringLiteral("../share/kelro/samples")))};
}

void SetShippedFolders(const QStringList &folders)
{
    configuredFolders() = folders;
}

QString ShippedCollectionPath(int level)
{
    if (level < 1 || level > int(ShippedFiles.size()))
        return {};
    for (const QString &folder : ShippedFolders()) {
        const QFileInfo file(QDir(folder).filePath(QString::fromLatin1(ShippedFiles[level - 1])));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

bool IsShippedCollection(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    for (int level = 1; level <= int(ShippedFiles.size()); ++level) {
        const QString shipped = ShippedCollectionPath(level);
        if (!shipped.isEmpty() && QFileInfo(shipped).canonicalFilePath() == canonical)
            return true;
    }
    return false;
}
