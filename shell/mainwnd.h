#pragma once

#include "shell/playclock.h"
#include "toolkit/framewnd.h"
#include "toolkit/modalhost.h"
#include "toolkit/stringtable.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CKelro;
class CPrintDocument;
struct PrintJob;
class CKelroArc;
class CPuzzleVerdict;
class QFontMetrics;
class CKelroInfo;
class CKelroMap;
class CHintPane;
class CStartPage;
struct PuzzleRequest;
class CMapWnd;
class CToolBar;
struct CollectionRead;

// Where the print commands put the boards.
enum class PrintTarget
{
    Printer,
    Preview,
    Pdf,
};

// The application's only top-level window. It owns the open collection, hosts one board window
// (solving or editing), carries the main and editing toolbars and the status bar, switches the two
// modes with their menu bars and routes every command to the board window first.
class CMainWnd : public CFrameWnd
{
    Q_OBJECT

public:
    // How far the collection has changed since it was last loaded or saved.
    enum ChangeLevels : int
    {
        Unchanged = 0,
        Touched = 1,
        Recorded = 2,
        Edited = 3
    };

    // Which board window the window hosts, with its menu bar and toolbars.
    enum class Mode
    {
        Solving,
        Editing
    };

    static constexpr int ClockTimerId = 6789;
    static constexpr int ClockInterval = 250;      // milliseconds
    static constexpr int ClockHoursFrom = 3600;    // seconds; the display switches to hours
    static constexpr std::uint32_t NoTime = 86400; // SolvingTime of a board solved without clock
    static constexpr int PuzzleStatusPane = 3;
    // How long another program's window may be in front before the clock pauses by itself.
    static constexpr int AutoPauseDelay = CPlayClock::AwayTicksBeforePause * ClockInterval; // ms
    static constexpr int PromptPaneWidth = 240; // pixels: pane 0 of the status bar

    // Seconds since 1970-01-01 00:00 UTC; replaceable so that tests need not wait.
    using Clock = CPlayClock::TimeSource;

    CMainWnd();
    ~CMainWnd() override;

    // Commands the board window declines go here, then to the application's own handlers.
    void SetAppTarget(CCmdTarget *app) { AppTarget = app; }
    void SetClock(Clock clock);

    bool OnCmdMsg(int id, CmdCall call, CCmdUI *state) override;

    // Shared by the file commands and the play flow.
    void SelectEntry(CKelro *entry);
    void UpdateTitle();
    void LayoutBoard();
    void ToggleMode();
    bool CheckEditPassword();

    // File commands.
    void OpenPath(const QString &path);
    void SaveCollection();
    void SaveCollectionAs();
    void PromptSave();
    // The editor's verdict on the givens in its status pane; hidden in solving mode.
    void UpdatePuzzleStatus();
    // On leaving the game: the save question, or a save without it as the settings say.
    void PromptSaveOnExit();

    // Opens the collection open at the last exit, at its board, when the setting asks for it and
    // the file is still there; false when nothing was opened.
    bool ReopenLastCollection();
    // The page shown where the board would be while no collection is open; null when hidden.
    CStartPage *GetStartPage() const;

    // Play flow.
    void StartClock();
    bool StopClock(bool confirm);
    void UpdateRecordPanes();
    void RunCompletion();
    // What a clock tick shows: the time elapsed since the clock started.
    void UpdateClockPane();

    // Pause of the time trial: the clock stands still and the board is hidden.
    void Pause();
    void Resume();
    bool IsPaused() const { return PlayClock.IsPaused(); }
    // Whether the game is the program in front, as the platform reports it.
    void OnApplicationStateChanged(Qt::ApplicationState state);

    // What the window holds, for the application and for tests.
    CMapWnd *GetBoard() const { return Board; }
    CToolBar *GetMainBar() const { return MainBar; }
    CToolBar *GetEditBar() const { return EditBar; }
    CHintPane *GetHintPane() const { return HintPane; }
    CKelroArc *GetCollection() const { return Collection.get(); }
    CKelro *GetCurEntry() const { return CurEntry; }
    CKelroInfo *GetCurInfo() const { return CurInfo; }
    int GetChangeLevel() const { return ChangeLevel; }
    Mode GetEditMode() const { return EditMode; }
    const QString &GetTitle() const { return Title; }
    const QString &GetPathName() const { return PathName; }
    const std::string &GetLastSolver() const { return LastSolver; }
    bool IsClockRunning() const { return PlayClock.IsRunning(); }
    std::int64_t GetClockStart() const { return PlayClock.GetStart(); }

protected:
    void OnMessage(int message) override;
    void OnTimer(int id) override;
    void OnDropFiles(const QStringList &paths) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool RouteCommand(int id, CmdCall call, CCmdUI *state);
    void AddCommands();
    // How wide the editor's status pane must be for its longest text.
    static int WidestPuzzleStatus(const QFontMetrics &metrics);
    void AddFileCommands();
    void AddPlayCommands();
    void CreateBars();
    // The size of a window placed by the window system: every toolbar button in sight.
    QSize DefaultSize() const;
    // The desktop turned light or dark: toolbar pictures that suit it, and the board's colours
    // when they follow the desktop.
    void FollowPalette();
    void LoadToolBarPictures();
    template<class Window>
    void CreateBoard();
    void RaiseChangeLevel(int level);
    void DetachBoard();
    void ReplaceCollection(std::unique_ptr<CKelroArc> collection);
    void LeaveEditMode();
    void EnterEditMode();
    void ToggleToolBar();
    void ToggleStatusBar();
    void OpenHelpPage(const QString &page);
    bool CheckSourcePassword(const CKelroArc &source);
    bool CanCheckPassword(const std::string &digest);
    bool AskPassword(const std::string &digest, std::string &typed);
    std::optional<bool> PasswordMatches(const std::string &digest, const std::string &text);
    std::int64_t Now() const;
    int SaveMode() const;
    int ShowMessage(const QString &text, MsgIcon icon, MsgButtons buttons = MsgButtons::OK);

    // File commands (mainwndfile.cpp).
    void OpenCommand();
    void OpenTextFile(const QString &path, const QString &title);
    void OpenCollectionFile(const QString &path, const QString &title);
    void FinishOpen();
    bool WriteCollectionTo(const QString &path);
    void ExportCommand();
    void NewCollection();
    void InsertBoard(bool complete);
    void MergeFile();
    void DeleteBoard();
    void ShowReadError(const CollectionRead &read);
    void ShowReadWarning(const CollectionRead &read);
    bool HasUnsavedChanges() const;
    bool KeepsCollection(const CollectionRead &read);
    void InsertBoards(CKelroArc &source);

    // Play flow (mainwndplay.cpp).
    void MoveBoard(int direction);
    void RestartCommand();
    void BoardListCommand();
    void SolveCommand();
    void InformationCommand();
    void EditInformationCommand();
    void SettingsCommand();
    void PasswordCommand();
    void RecordTimedCompletion(std::int64_t now);
    void RecordUntimedCompletion(std::int64_t now);
    template<class Dialog>
    CKelro *RunBoardList(Dialog &dialog);

    // Hints and the check (mainwndhint.cpp).
    void AddHintCommands();
    void HintCommand();
    void CheckEntriesCommand();
    bool ConfirmAssist();
    void ShowAssistText(const QString &text);
    void ShowHintPane(const QString &message);
    void PlaceHintPane();
    void ClearAssistText();

    // Printing (mainwndprint.cpp).
    void AddPrintCommands();
    void PrintCommand(PrintTarget target);
    void PrintOnPrinter(const CPrintDocument &document);
    void ShowPrintPreview(PrintJob job);
    void ExportPdf(const CPrintDocument &document);

    // New puzzles (mainwndgenerate.cpp).
    void AddGenerateCommands();
    std::vector<std::unique_ptr<CKelroMap>> GeneratePuzzles(const PuzzleRequest &request);
    void GenerateCollectionCommand();
    void InsertPuzzleCommand(int level);

    // Recent and shipped collections, the start page (mainwndrecent.cpp).
    void AddRecentCommands();
    void UpdateRecentItem(int index, CCmdUI &state);
    void OpenRecentFile(int index);
    void OpenShippedCollection(int level);
    void OpenFromStartPage(const QString &path);
    void OpenListedFile(const QString &path);
    void RememberFile(const QString &path);
    void StoreLastCollection();
    void UpdateStartPage();

    // Pause (mainwndpause.cpp).
    void AddPauseCommands();
    void PauseCommand();
    // The board shows again after a pause.
    void ShowPausedBoard();

    CStringTable Strings;
    CCmdTarget *AppTarget = nullptr;
    bool Closed = false;

    CMapWnd *Board = nullptr; // owned by the window as its central widget
    CToolBar *MainBar = nullptr;
    std::unique_ptr<CKelroArc> Collection;
    CKelro *CurEntry = nullptr;
    CKelroInfo *CurInfo = nullptr;
    int ChangeLevel = Unchanged;
    QString Title;
    QString PathName;
    QString SourcePath; // the file the collection was read from or saved to last, else empty
    QPointer<CStartPage> StartPage;
    std::string LastSolver;      // code page 932
    std::string EnteredPassword; // code page 932, as typed
    std::string VerifiedDigest;  // the password digest EnteredPassword was found to match
    CPlayClock PlayClock;
    CToolBar *EditBar = nullptr;
    CHintPane *HintPane = nullptr; // owned by the window as a dock
    Mode EditMode = Mode::Solving;
    std::unique_ptr<CPuzzleVerdict> Verdict;
};
