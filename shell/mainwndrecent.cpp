// Ways back to collections: ゲーム → 最近使ったファイル, ゲーム → 付属の問題集, and the collection
// that was open at the last exit.

#include "shell/mainwnd.h"

#include "board/mapwnd.h"
#include "collection/fileresult.h"
#include "collection/kelroarc.h"
#include "resources/commandids.h"
#include "settings/settings.h"
#include "shell/shippedcollections.h"
#include "shell/startpage.h"
#include "toolkit/menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenuBar>

namespace {

// "&1 name.kelro  (folder)": the access key, then what tells two files of one name apart.
QString recentText(int index, const QString &path)
{
    const QFileInfo file(path);
    QString name = file.fileName();
    name.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2  (%3)")
        .arg(index + 1)
        .arg(name, QDir::toNativeSeparators(file.absolutePath()));
}

} // namespace

void CMainWnd::AddRecentCommands()
{
    for (int index = 0; index < RecentFileCount; ++index) {
        const int id = Cmd::RecentFile1 + index;
        AddCommand(id, [this, index] { OpenRecentFile(index); });
        AddUpdate(id, [this, index](CCmdUI &state) { UpdateRecentItem(index, state); });
    }
    for (int level = 1; level <= 3; ++level) {
        const int id = Cmd::ShippedCollection1 + level - 1;
        AddCommand(id, [this, level] { OpenShippedCollection(level); });
        AddUpdate(id, [](CCmdUI &state) { state.Enable(); });
    }
}

// The menu holds a fixed item per place of the list; each shows its file, or hides. An empty
// list shows one disabled item that says so.
void CMainWnd::UpdateRecentItem(int index, CCmdUI &state)
{
    const QStringList &files = theSettings.RecentFiles;
    state.Enable(index < files.size());
    QAction *action = menuBar() ? FindCommand(menuBar(), Cmd::RecentFile1 + index) : nullptr;
    if (!action)
        return;
    if (index < files.size())
        action->setText(recentText(index, files.at(index)));
    else if (index == 0)
        action->setText(tr("(なし)"));
    action->setVisible(index < files.size() || index == 0);
}

void CMainWnd::OpenRecentFile(int index)
{
    if (index < 0 || index >= theSettings.RecentFiles.size())
        return;
    const QString path = theSettings.RecentFiles.at(index);
    PromptSave();
    StopClock(false);
    OpenListedFile(path);
}

// A file of the recent list that is gone leaves the list, with the message, instead of opening.
void CMainWnd::OpenListedFile(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        theSettings.RemoveRecentFile(path);
        ShowMessage(QCoreApplication::translate("FileResult",
                                                FileResultMessage(FileResult::CannotOpen).data()),
                    MsgIcon::Stop);
        UpdateStartPage();
        return;
    }
    OpenPath(path);
}

void CMainWnd::OpenShippedCollection(int level)
{
    const QString path = ShippedCollectionPath(level);
    PromptSave();
    StopClock(false);
    if (path.isEmpty()) {
        ShowMessage(QCoreApplication::translate("FileResult",
                                                FileResultMessage(FileResult::CannotOpen).data()),
                    MsgIcon::Stop);
        return;
    }
    OpenPath(path);
}

// A file read or written becomes the first of the recent files; the shipped ones have their own
// menu and are not written over, so a save of one asks for a name.
void CMainWnd::RememberFile(const QString &path)
{
    SourcePath = QFileInfo(path).absoluteFilePath();
    if (IsShippedCollection(path)) {
        PathName.clear();
        return;
    }
    theSettings.AddRecentFile(SourcePath);
}

void CMainWnd::StoreLastCollection()
{
    theSettings.LastCollection = Collection ? SourcePath : QString();
    theSettings.LastBoard = CurEntry ? CurEntry->GetPosition() : 0;
}

bool CMainWnd::ReopenLastCollection()
{
    const QString path = theSettings.LastCollection;
    if (!theSettings.ReopenLast || path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    OpenPath(path);
    if (!Collection || SourcePath != QFileInfo(path).absoluteFilePath())
        return false;
    if (CKelro *entry = Collection->Move(MoveNumber, theSettings.LastBoard))
        SelectEntry(entry);
    return true;
}

CStartPage *CMainWnd::GetStartPage() const
{
    return StartPage && StartPage->isVisible() ? StartPage.data() : nullptr;
}

void CMainWnd::UpdateStartPage()
{
    if (Collection || !Board) {
        if (StartPage)
            StartPage->hide();
        return;
    }
    if (!StartPage || StartPage->parentWidget() != Board) {
        if (StartPage)
            StartPage->deleteLater();
        StartPage = new CStartPage(Board);
        // Queued: opening replaces the page's list while its signal is still being handled.
        connect(StartPage, &CStartPage::Chosen, this, &CMainWnd::OpenFromStartPage,
                Qt::QueuedConnection);
    }
    QList<QPair<QString, QString>> shipped;
    const QString names[] = {tr("初級 (「すべての必然」だけで解ける 30 面)"),
                             tr("中級 (「自動で解く」で解ける 30 面)"),
                             tr("上級 (「自動で解く」では解ききれない 30 面)")};
    for (int level = 1; level <= 3; ++level) {
        const QString path = ShippedCollectionPath(level);
        if (!path.isEmpty())
            shipped.append({names[level - 1], path});
    }
    StartPage->SetEntries(theSettings.RecentFiles, shipped);
    StartPage->show();
    StartPage->raise();
    StartPage->List()->setFocus();
}

void CMainWnd::OpenFromStartPage(const QString &path)
{
    if (Collection || path.isEmpty())
        return;
    OpenListedFile(path);
}
