#include "toolkit/helpviewer.h"

#include "toolkit/modalhost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

QStringList &configuredFolders()
{
    static QStringList folders;
    return folders;
}

} // namespace

void SetHelpFolders(const QStringList &folders)
{
    configuredFolders() = folders;
}

QStringList HelpFolders()
{
    if (!configuredFolders().isEmpty())
        return configuredFolders();
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(QStringLiteral("help")),
            QDir::cleanPath(programDir.filePath(
                QStringLiteral("../share/%1/help").arg(QCoreApplication::applicationName())))};
}

bool OpenHelp(const QString &page, const QString &anchor, QWidget *owner)
{
    for (const QString &folder : HelpFolders()) {
        const QFileInfo file(QDir(folder).filePath(page));
        if (!file.isFile())
            continue;
        QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        if (!anchor.isEmpty())
            url.setFragment(anchor);
        CModalHost::Current().ShowHelp(url, owner);
        return true;
    }
    return false;
}
