// The file commands of the main window: opening, saving, the save question, new collections and
// the boards inserted into or deleted from the open one.

#include "shell/mainwnd.h"

#include "board/mapwnd.h"
#include "collection/collectionfile.h"
#include "collection/kelroarc.h"
#include "resources/boardmessages.h"
#include "resources/commandids.h"
#include "settings/settings.h"
#include "toolkit/backgroundtask.h"
#include "toolkit/messageevent.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>

namespace {

// The file dialogs' filters: pairs of description and patterns, as the resources write them.
const char *const OpenFilter = QT_TRANSLATE_NOOP(
    "CMainWnd", "Kelro Data File (*.kelro)|*.kelro;*.kel|Kelro Text File (*.txt)|*.txt||");
const char *const SaveFilter = QT_TRANSLATE_NOOP("CMainWnd", "Kelro Data File (*.kelro)|*.kelro||");
const char *const ExportFilter = QT_TRANSLATE_NOOP("CMainWnd", "Kelro Text File (*.txt)|*.txt||");
const QString ExportExtension = QStringLiteral("txt");
const QString CollectionExtension = QStringLiteral("kelro");
const char *const NewCollectionTitle = QT_TRANSLATE_NOOP("CMainWnd", "新規 問題集");
const char *const ReadingLabel = QT_TRANSLATE_NOOP("CMainWnd", "問題集を読み込んでいます…");

QString message(std::string_view text)
{
    return text.empty() ? QString() : QCoreApplication::translate("FileResult", text.data());
}

QString message(FileResult result)
{
    return message(FileResultMessage(result));
}

// The name is the text after the last "/"; a "." in a folder name does not count.
QString fileName(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The file name up to its last ".", or the whole name when it has none.
QString fileTitle(const QString &path)
{
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

FileKind fileKind(const QString &path)
{
    return FileKindOf(QFile::encodeName(path).toStdString());
}

std::filesystem::path filePath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The save mode is read from the settings right before every read and every write.
BoardSaveMode boardSaveMode()
{
    return static_cast<BoardSaveMode>(theSettings.SaveMode(-1));
}

// The progress window counts in kibibytes, so that any file fits its steps.
int kibibytes(std::uint64_t bytes)
{
    return int(std::min<std::uint64_t>(bytes / 1024, INT_MAX));
}

using FileRead = std::function<CollectionRead(const ReadProgress &)>;

// Reads off the window's thread, so that the window goes on painting while a large file is read;
// a progress window with キャンセル shows once the read takes more than a moment, which a small
// file never does. Nothing when the user cancelled.
std::optional<CollectionRead> readInBackground(QWidget *parent, const FileRead &read)
{
    CollectionRead result;
    const TaskResult task =
        RunInBackground(parent, CMainWnd::tr(ReadingLabel), [&](const TaskProgress &progress) {
            result = read([&progress](std::uint64_t done, std::uint64_t total) {
                return progress(kibibytes(done), kibibytes(total));
            });
            return true;
        });
    if (task == TaskResult::Cancelled || result.Stopped)
        return std::nullopt;
    return result;
}

std::optional<CollectionRead> readCollectionFile(QWidget *parent, const QString &path)
{
    const std::filesystem::path file = filePath(path);
    const BoardSaveMode mode = boardSaveMode();
    return readInBackground(parent, [&](const ReadProgress &progress) {
        return ReadCollectionFile(file, mode, progress);
    });
}

std::optional<CollectionRead> readTextFile(QWidget *parent, const QString &path)
{
    const std::filesystem::path file = filePath(path);
    return readInBackground(
        parent, [&](const ReadProgress &progress) { return ReadTextFile(file, progress); });
}

CFileDialogRequest openRequest(QWidget *parent)
{
    CFileDialogRequest request;
    request.Parent = parent;
    request.Open = true;
    request.Filter = CMainWnd::tr(OpenFilter);
    request.FileMustExist = true;
    return request;
}

// The save dialog, proposing the title with the extension. The dialog appends the extension
// itself, so that its overwrite question is asked about the file that will really be written.
CFileDialogRequest saveRequest(QWidget *parent, const QString &filter, const QString &title,
                               const QString &extension)
{
    CFileDialogRequest request;
    request.Parent = parent;
    request.Open = false;
    request.Filter = filter;
    request.FileName = title + QStringLiteral(".") + extension;
    request.DefaultExt = extension;
    request.OverwritePrompt = true;
    return request;
}

} // namespace

void CMainWnd::AddFileCommands()
{
    const auto collectionOpen = [this](CCmdUI &state) { state.Enable(Collection != nullptr); };
    const auto editingCollection = [this](CCmdUI &state) {
        state.Enable(Collection != nullptr && EditMode == Mode::Editing);
    };

    AddCommand(Cmd::Open, [this] { OpenCommand(); });
    AddCommand(Cmd::Save, [this] { SaveCollection(); });
    AddUpdate(Cmd::Save, collectionOpen);
    AddCommand(Cmd::SaveAs, [this] { SaveCollectionAs(); });
    AddUpdate(Cmd::SaveAs, collectionOpen);
    AddCommand(Cmd::ExportLines, [this] { ExportCommand(); });
    AddUpdate(Cmd::ExportLines, collectionOpen);
    AddCommand(Cmd::NewCollection, [this] { NewCollection(); });
    AddCommand(Cmd::InsertBlank, [this] { InsertBoard(false); });
    AddUpdate(Cmd::InsertBlank, editingCollection);
    AddCommand(Cmd::InsertComplete, [this] { InsertBoard(true); });
    AddUpdate(Cmd::InsertComplete, editingCollection);
    AddCommand(Cmd::InsertFromFile, [this] { MergeFile(); });
    AddUpdate(Cmd::InsertFromFile, editingCollection);
    AddCommand(Cmd::DeleteBoard, [this] { DeleteBoard(); });
    AddUpdate(Cmd::DeleteBoard, [this](CCmdUI &state) { state.Enable(CurEntry != nullptr); });
}

void CMainWnd::OpenPath(const QString &path)
{
    switch (fileKind(path)) {
    case FileKind::Unsupported:
        ShowMessage(message(FileResult::Unsupported), MsgIcon::Exclamation);
        return;
    case FileKind::Text:
        OpenTextFile(path, fileTitle(path));
        return;
    case FileKind::Collection:
        OpenCollectionFile(path, fileTitle(path));
        return;
    }
}

void CMainWnd::OpenTextFile(const QString &path, const QString &title)
{
    StopClock(false);
    std::optional<CollectionRead> attempt = readTextFile(this, path);
    // A cancelled read is no error: the open collection stays as it was.
    if (!attempt)
        return;
    CollectionRead read = std::move(*attempt);
    if (read.Result == FileResult::CannotOpen)
        return;
    if (KeepsCollection(read))
        return;
    const bool ok = read.Result == FileResult::Ok;
    ReplaceCollection(ok ? std::move(read.Arc) : std::make_unique<CKelroArc>());
    Title = title;
    PathName.clear();
    SourcePath.clear();
    if (ok)
        RememberFile(path);
    UpdateTitle();
    if (!ok)
        ShowReadError(read);
    else if (!Collection->CanMove(MoveCurrent))
        ShowMessage(message(FileResult::NoBoards), MsgIcon::Exclamation);
    FinishOpen();
}

void CMainWnd::OpenCollectionFile(const QString &path, const QString &title)
{
    StopClock(false);
    std::optional<CollectionRead> attempt = readCollectionFile(this, path);
    if (!attempt)
        return;
    CollectionRead read = std::move(*attempt);
    if (read.Result == FileResult::CannotOpen) {
        ShowMessage(message(FileResult::CannotOpen), MsgIcon::Stop);
        return;
    }
    if (KeepsCollection(read))
        return;
    const bool ok = read.Result == FileResult::Ok;
    ReplaceCollection(ok ? std::move(read.Arc) : std::make_unique<CKelroArc>());
    Title = title;
    // After a failed read the empty collection has no file, so that a plain save cannot write
    // it over the file that could not be read; nor can it write the boards of a file whose end
    // could not be read over the boards it may still hold there.
    const bool keepFile = !ok || read.Warning == ReadWarning::UnreadableEnd;
    PathName = keepFile ? QString() : QFileInfo(path).absoluteFilePath();
    SourcePath.clear();
    if (ok)
        RememberFile(path);
    UpdateTitle();
    if (!ok)
        ShowReadError(read);
    FinishOpen();
    ShowReadWarning(read);
}

void CMainWnd::ShowReadWarning(const CollectionRead &read)
{
    if (read.Warning != ReadWarning::None)
        ShowMessage(message(ReadWarningMessage(read.Warning)), MsgIcon::Exclamation);
}

void CMainWnd::ShowReadError(const CollectionRead &read)
{
    ShowMessage(message(read.Result), MsgIcon::Stop);
}

// A folder or device named like a game file, a file too large for memory or a text file whose
// password cannot be set is refused before the open collection is touched.
bool CMainWnd::KeepsCollection(const CollectionRead &read)
{
    if (read.Result != FileResult::NotAFile && read.Result != FileResult::OutOfMemory &&
        read.Result != FileResult::NoPassword)
        return false;
    ShowReadError(read);
    return true;
}

void CMainWnd::FinishOpen()
{
    SelectEntry(Collection->Move(MoveCurrent));
    EnteredPassword.clear();
    VerifiedDigest.clear();
    if (EditMode == Mode::Editing)
        ToggleMode();
    ChangeLevel = Unchanged;
}

void CMainWnd::OpenCommand()
{
    PromptSave();
    const QString path = FileDialog(openRequest(this));
    if (path.isEmpty())
        return;
    StopClock(false);
    OpenPath(path);
}

void CMainWnd::OnDropFiles(const QStringList &paths)
{
    StopClock(false);
    if (paths.size() != 1)
        return;
    // A dropped file replaces the collection as a chosen one does, so it asks the same question.
    if (fileKind(paths.constFirst()) != FileKind::Unsupported)
        PromptSave();
    OpenPath(paths.constFirst());
}

bool CMainWnd::WriteCollectionTo(const QString &path)
{
    // A new file renamed over the old one only once it is complete: a failed write leaves the
    // previous file as it was. Unbuffered, so that a short write is seen here and not lost in a
    // buffer flushed at commit.
    const std::string bytes = WriteCollection(*Collection, boardSaveMode());
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) &&
                         file.commit();
    if (!written) {
        file.cancelWriting();
        ShowMessage(message(FileResult::CannotWrite), MsgIcon::Exclamation);
        return false;
    }
    // The rename is durable only once the folder is: a crash right after must not lose the file.
    // The new file is in place already, so a folder that cannot be synced costs nothing more.
    SyncFolderOf(filePath(QFileInfo(path).absoluteFilePath()));
    return true;
}

void CMainWnd::SaveCollection()
{
    if (!Collection)
        return;
    if (PathName.isEmpty()) {
        SaveCollectionAs();
        return;
    }
    if (WriteCollectionTo(PathName)) {
        ChangeLevel = Unchanged;
        RememberFile(PathName);
    }
}

void CMainWnd::SaveCollectionAs()
{
    if (!Collection)
        return;
    QString path = FileDialog(saveRequest(this, tr(SaveFilter), Title, CollectionExtension));
    if (path.isEmpty())
        return;
    if (!fileName(path).contains(u'.'))
        path += QStringLiteral(".") + CollectionExtension;
    if (!WriteCollectionTo(path))
        return;
    Title = fileTitle(path);
    PathName = QFileInfo(path).absoluteFilePath();
    RememberFile(path);
    UpdateTitle();
    ChangeLevel = Unchanged;
}

// The boards' givens as lines for other puzzle programs; the collection itself stays as it is.
void CMainWnd::ExportCommand()
{
    if (!Collection)
        return;
    CFileDialogRequest request = saveRequest(this, tr(ExportFilter), Title, ExportExtension);
    // Named after the command: what is written is not the collection saved under a new name.
    request.Caption = Strings.Tip(Cmd::ExportLines);
    const QString path = FileDialog(request);
    if (path.isEmpty())
        return;
    if (WriteBoardLineFile(*Collection, filePath(path)) != FileResult::Ok)
        ShowMessage(message(FileResult::CannotWrite), MsgIcon::Exclamation);
}

bool CMainWnd::HasUnsavedChanges() const
{
    // Answers in progress are stored only in save mode SaveAll; records and edits always are.
    return ChangeLevel >= Recorded || (ChangeLevel == Touched && SaveMode() == SaveAll);
}

void CMainWnd::PromptSaveOnExit()
{
    // Without 終了時に保存の確認をする, leaving saves what would be lost without a question; a
    // collection that has no file yet still asks, so that it can be given a name.
    if (!(theSettings.Flags & AskSave) && !PathName.isEmpty() && HasUnsavedChanges())
        SaveCollection();
    else
        PromptSave();
}

void CMainWnd::PromptSave()
{
    if (!HasUnsavedChanges())
        return;
    if (ShowMessage(tr("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？"), MsgIcon::Question, MsgButtons::YesNo) ==
        IDYES)
        SaveCollection();
}

void CMainWnd::NewCollection()
{
    PromptSave();
    ReplaceCollection(std::make_unique<CKelroArc>());
    Title = tr(NewCollectionTitle);
    PathName.clear();
    SourcePath.clear();
    ChangeLevel = Unchanged;
    if (EditMode == Mode::Editing) {
        SelectEntry(nullptr);
        return;
    }
    ToggleMode();
    // The player kept the timed board of the discarded collection: it is gone, so is its clock.
    if (EditMode == Mode::Solving) {
        StopClock(false);
        SelectEntry(nullptr);
    }
}

void CMainWnd::InsertBoard(bool complete)
{
    if (!Collection || EditMode != Mode::Editing)
        return;
    std::unique_ptr<CKelro> entry = CKelro::Create();
    if (complete)
        entry->GetMap()->MakeComplete();
    const int position = CurEntry ? CurEntry->GetPosition() + 1 : 1;
    CKelro *inserted = Collection->Insert(std::move(entry), position);
    if (!inserted)
        return;
    Collection->SetCurrent(inserted);
    SelectEntry(inserted);
    PostMessage(this, WM_BOARD_CHANGE);
}

void CMainWnd::MergeFile()
{
    if (!Collection || EditMode != Mode::Editing)
        return;
    const QString path = FileDialog(openRequest(this));
    if (path.isEmpty())
        return;
    std::optional<CollectionRead> attempt;
    switch (fileKind(path)) {
    case FileKind::Collection:
        attempt = readCollectionFile(this, path);
        break;
    case FileKind::Text:
        attempt = readTextFile(this, path);
        break;
    case FileKind::Unsupported:
        ShowMessage(message(FileResult::Unsupported), MsgIcon::Exclamation);
        return;
    }
    if (!attempt)
        return;
    const CollectionRead &read = *attempt;
    if (read.Result == FileResult::CannotOpen)
        return;
    if (read.Result != FileResult::Ok) {
        ShowReadError(read);
        return;
    }
    if (!CheckSourcePassword(*read.Arc))
        return;
    InsertBoards(*read.Arc);
    ShowReadWarning(read);
}

void CMainWnd::InsertBoards(CKelroArc &source)
{
    // The boards go in file order after the current one, the first of them current; the
    // information text and password of the other file are dropped.
    const int position = CurEntry ? CurEntry->GetPosition() + 1 : 1;
    if (CKelro *first = Collection->InsertAll(source, position))
        Collection->SetCurrent(first);
    SelectEntry(Collection->Move(MoveCurrent));
    PostMessage(this, WM_BOARD_CHANGE);
}

void CMainWnd::DeleteBoard()
{
    if (!Collection || !CurEntry)
        return;
    if ((theSettings.Flags & ConfirmDelete) &&
        ShowMessage(tr("この面を削除しますか？"), MsgIcon::Question, MsgButtons::YesNo) != IDYES)
        return;
    // Removing chooses the next current board; the board window lets go of the removed one
    // before it is destroyed.
    std::unique_ptr<CKelro> removed = Collection->Remove(CurEntry);
    SelectEntry(Collection->Move(MoveCurrent));
    removed.reset();
    PostMessage(this, WM_BOARD_CHANGE);
}
