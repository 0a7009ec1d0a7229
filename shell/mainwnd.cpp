#include "shell/mainwnd.h"

#include "board/editwnd.h"
#include "board/solvwnd.h"
#include "collection/kelroarc.h"
#include "collection/passworddigest.h"
#include "resources/accelresources.h"
#include "resources/boardmessages.h"
#include "resources/commandids.h"
#include "resources/menuresources.h"
#include "resources/pictures.h"
#include "resources/resourceids.h"
#include "resources/stringresources.h"
#include "resources/toolbarresources.h"
#include "settings/boardrater.h"
#include "settings/passworddlg.h"
#include "settings/recordtext.h"
#include "settings/settings.h"
#include "shell/hintpane.h"
#include "shell/startpage.h"
#include "toolkit/backgroundtask.h"
#include "toolkit/cp932.h"
#include "toolkit/helpviewer.h"
#include "toolkit/menus.h"
#include "toolkit/statusbar.h"
#include "toolkit/toolbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>

#include <algorithm>
#include <iterator>
#include <new>

namespace {

// Pane 0 the prompts, pane 1 the board's comment, pane 2 the clock or the board's record; in
// editing mode pane 3 what the givens make of the board; pane 4 the note mode indicator.
constexpr PaneSpec StatusPanes[] = {{CMainWnd::PromptPaneWidth, false, false},
                                    {0, true, true},
                                    {100, false, true},
                                    {100, false, true},
                                    {0, false, true}};
constexpr int NoteModePane = 4;
// The longest texts of pane 2, the clock and the record, which must never be cut whatever the
// font or the language: the longest time, and the day of a record in every month.
int widestTimePane(const QFontMetrics &metrics)
{
    const QString longestTime = QStringLiteral("00:00:00");
    int widest = std::max(metrics.horizontalAdvance(CMainWnd::tr("経過時間 %1").arg(longestTime)),
                          metrics.horizontalAdvance(CMainWnd::tr("記録 %1").arg(longestTime)));
    for (int month = 1; month <= 12; ++month) {
        const QDateTime noon(QDate(2000, month, 28), QTime(12, 0));
        const QString day = fromCp932(FormatSolvedDay(std::uint32_t(noon.toSecsSinceEpoch())));
        widest = std::max(widest, metrics.horizontalAdvance(CMainWnd::tr("ｸﾘｱ: %1").arg(day)));
    }
    return widest;
}
constexpr int PanePadding = 10;

// Where the window system would put a new window of its own choosing; a size that holds a
// comfortable board, widened to hold every button of both toolbars.
constexpr QSize DefaultWindowSize(600, 640);

// A stored rectangle smaller than this gives a window without room for the board.
constexpr QSize MinimumUsableSize(320, 320);

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Whether the stored rectangle gives a window that can be used: big enough for the board and
// mostly on one of the screens. A damaged one gets the default placement instead.
bool usableRect(const CWindowRect &stored)
{
    if (stored.Left == DefaultPlacement)
        return false;
    const qint64 width = qint64(stored.Right) - stored.Left;
    const qint64 height = qint64(stored.Bottom) - stored.Top;
    if (width < MinimumUsableSize.width() || height < MinimumUsableSize.height() ||
        width > QWIDGETSIZE_MAX || height > QWIDGETSIZE_MAX)
        return false;
    const QRect rect(stored.Left, stored.Top, int(width), int(height));
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen *screen) {
        return 2 * area(rect.intersected(screen->availableGeometry())) > area(rect);
    });
}

bool flagSet(std::uint32_t flag)
{
    return (theSettings.Flags & flag) != 0;
}

} // namespace

CMainWnd::CMainWnd()
    : Strings(StringResources())
    , PuzzleRater(std::make_unique<CBoardRater>(PuzzleRatingThreads))
{
    SetStringTable(Strings);
    LoadAccelTable(AccelResource(Res::Accelerators));
    if (!theSettings.MainWndClass.isEmpty())
        setObjectName(theSettings.MainWndClass);
    setWindowTitle(ProgramTitle());
    SetMenu(MenuResource(Res::SolvingMenu));

    connect(PuzzleRater.get(), &CBoardRater::Rated, this, &CMainWnd::UpdatePuzzleStatus);
    CreateBoard<CSolvWnd>();
    CreateBars();
    const CWindowRect &rect = theSettings.WindowRect;
    if (usableRect(rect))
        SetWindowRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
    else
        resize(DefaultSize().boundedTo(QGuiApplication::primaryScreen()->availableSize()));
    EditMode = Mode::Solving;
    DragAcceptFiles(true);

    AddCommands();
    AddFileCommands();
    AddPlayCommands();
    AddPauseCommands();
    AddHintCommands();
    AddPrintCommands();
    AddGenerateCommands();
    AddRecentCommands();
    UpdateStartPage();
}

CMainWnd::~CMainWnd()
{
    // The board window must let go of the board before the collection that owns it goes.
    DetachBoard();
}

void CMainWnd::SetClock(Clock clock)
{
    PlayClock.SetTimeSource(std::move(clock));
}

std::int64_t CMainWnd::Now() const
{
    return PlayClock.Now();
}

int CMainWnd::SaveMode() const
{
    return theSettings.SaveMode(-1);
}

int CMainWnd::ShowMessage(const QString &text, MsgIcon icon, MsgButtons buttons)
{
    return MessageBox(this, text, icon, buttons, ProgramTitle());
}

template<class Window>
void CMainWnd::CreateBoard()
{
    if (QWidget *old = takeCentralWidget()) {
        // The old window may still be running the handler that brought us here.
        if (auto *oldBoard = qobject_cast<CMapWnd *>(old))
            oldBoard->SetMap(nullptr);
        old->hide();
        old->deleteLater();
    }
    auto *board = new Window(BoardOptionsOf(theSettings), this);
    Board = board;
    connect(board, &CMapWnd::MarksCleared, this, &CMainWnd::ClearAssistText);
    setCentralWidget(board);
    board->setFocus();
}

QSize CMainWnd::DefaultSize() const
{
    int width = DefaultWindowSize.width();
    for (const CToolBar *bar : {MainBar, EditBar})
        width = std::max(width, bar->sizeHint().width());
    return {width, DefaultWindowSize.height()};
}

void CMainWnd::CreateBars()
{
    MainBar = CreateToolBar(ToolBarResource(Res::MainToolBar), QImage());
    MainBar->setObjectName(QStringLiteral("MainBar"));
    EditBar = CreateToolBar(ToolBarResource(Res::EditToolBar), QImage());
    EditBar->setObjectName(QStringLiteral("EditBar"));
    LoadToolBarPictures();
    EditBar->hide();

    PaneSpec panes[std::size(StatusPanes)];
    std::copy(std::begin(StatusPanes), std::end(StatusPanes), panes);
    panes[2].Width = std::max(panes[2].Width, widestTimePane(fontMetrics()) + PanePadding);
    panes[PuzzleStatusPane].Width =
        std::max(panes[PuzzleStatusPane].Width, WidestPuzzleStatus(fontMetrics()) + PanePadding);
    const QString noteMode = tr("メモ入力");
    panes[NoteModePane].Width = fontMetrics().horizontalAdvance(noteMode) + PanePadding;
    HintPane = new CHintPane(this);
    addDockWidget(Qt::BottomDockWidgetArea, HintPane);
    CStatusBar *status = CreateStatusBar(panes);
    status->Pane(PuzzleStatusPane)->hide();
    status->SetIdleText(Strings.Get(Res::IdleText));
    status->SetIndicator(NoteModePane, Cmd::NoteMode, noteMode);
    MainBar->setVisible(flagSet(ShowToolBar));
    status->setVisible(flagSet(ShowStatusBar));
}

void CMainWnd::LoadToolBarPictures()
{
    for (CToolBar *bar : {MainBar, EditBar}) {
        // The window's palette: its toolbars hear of a change only after the window.
        const QColor background = palette().color(bar->backgroundRole());
        for (QAction *action : bar->actions()) {
            if (const int id = CommandId(action))
                action->setIcon(ToolBarIcon(id, background));
        }
    }
}

void CMainWnd::FollowPalette()
{
    if (!MainBar)
        return;
    LoadToolBarPictures();
    if (theSettings.FollowDesktop && Board) {
        Board->SetOptions(BoardOptionsOf(theSettings));
        Board->Refresh();
    }
}

void CMainWnd::AddCommands()
{
    AddCommand(Cmd::ToggleEditing, [this] { ToggleMode(); });
    AddUpdate(Cmd::ToggleEditing, [this](CCmdUI &state) { state.Enable(Collection != nullptr); });

    AddCommand(Cmd::ToolBar, [this] { ToggleToolBar(); });
    AddUpdate(Cmd::ToolBar, [](CCmdUI &state) {
        state.Enable();
        state.SetCheck(flagSet(ShowToolBar));
    });
    AddCommand(Cmd::StatusBar, [this] { ToggleStatusBar(); });
    AddUpdate(Cmd::StatusBar, [](CCmdUI &state) {
        state.Enable();
        state.SetCheck(flagSet(ShowStatusBar));
    });

    // The toolkit closes the window on exit and turns the help key into default help: topic 1.
    AddCommand(Cmd::DefaultHelp, [this] { OpenHelpPage(QStringLiteral("play.html")); });
}

bool CMainWnd::OnCmdMsg(int id, CmdCall call, CCmdUI *state)
{
    // A command that runs out of memory ends there; the open collection and the window stay.
    try {
        const bool handled = RouteCommand(id, call, state);
        // Any command may have changed the givens: an edit, an undo, a paste, another board.
        if (handled && call == CmdCall::Execute)
            UpdatePuzzleStatus();
        return handled;
    } catch (const std::bad_alloc &) {
        ShowMessage(tr("メモリが足りません。"), MsgIcon::Stop);
        return true;
    }
}

bool CMainWnd::RouteCommand(int id, CmdCall call, CCmdUI *state)
{
    // The hidden board takes no moves; the commands that stop the clock end the pause themselves.
    if (PlayClock.IsPaused() && !UsableWhilePaused(id)) {
        if (state)
            state->Enable(false);
        return true;
    }
    // The start page stands where the board would be and takes the keys that would move its cursor.
    if (StartPage && StartPage->isVisible() && (id == Cmd::CursorUp || id == Cmd::CursorDown)) {
        if (call == CmdCall::Execute)
            StartPage->MoveSelection(id == Cmd::CursorDown ? 1 : -1);
        else if (state)
            state->Enable();
        return true;
    }
    if (Board && Board->OnCmdMsg(id, call, state))
        return true;
    if (CFrameWnd::OnCmdMsg(id, call, state))
        return true;
    return AppTarget && AppTarget->OnCmdMsg(id, call, state);
}

void CMainWnd::OpenHelpPage(const QString &page)
{
    if (!OpenHelp(page, {}, this))
        ShowMessage(tr("ヘルプファイルが見つかりません。"), MsgIcon::Exclamation);
}

void CMainWnd::RaiseChangeLevel(int level)
{
    if (ChangeLevel < level)
        ChangeLevel = level;
}

void CMainWnd::OnMessage(int message)
{
    switch (message) {
    case WM_BOARD_START:
        ClearAssistText();
        RaiseChangeLevel(Touched);
        StartClock();
        break;
    case WM_BOARD_CLEAR:
        RunCompletion();
        break;
    case WM_BOARD_CHANGE:
        RaiseChangeLevel(Edited);
        UpdatePuzzleStatus();
        break;
    case WM_BOARD_NOTE:
        RaiseChangeLevel(Touched);
        break;
    default:
        break;
    }
}

void CMainWnd::OnTimer(int id)
{
    if (id != ClockTimerId)
        return;
    if (PlayClock.Tick() && theSettings.AutoPause)
        Pause();
    UpdateClockPane();
}

void CMainWnd::SelectEntry(CKelro *entry)
{
    CurEntry = entry;
    PlayClock.NewAttempt();
    ClearAssistText();
    if (entry && entry->GetMap() && entry->GetInfo()) {
        CurInfo = entry->GetInfo();
        Board->SetMap(entry->GetMap());
        // In time-trial mode every board shown for solving starts from its givens.
        if (SaveMode() == TimeTrial && EditMode == Mode::Solving)
            Board->Restart();
        UpdateRecordPanes();
    } else {
        CurInfo = nullptr;
        Board->SetMap(nullptr);
        StatusBar()->SetPaneText(1, QString());
        // A record of a board no longer shown must not stay; the running clock may.
        if (!PlayClock.IsRunning())
            StatusBar()->SetPaneText(2, QString());
    }
    UpdateTitle();
    UpdatePuzzleStatus();
    UpdateStartPage();
}

void CMainWnd::DetachBoard()
{
    CurEntry = nullptr;
    CurInfo = nullptr;
    if (Board)
        Board->SetMap(nullptr);
}

void CMainWnd::ReplaceCollection(std::unique_ptr<CKelroArc> collection)
{
    DetachBoard();
    Collection = std::move(collection);
}

void CMainWnd::UpdateTitle()
{
    QString text = Collection ? ProgramTitle() + QStringLiteral(" - ") + Title : ProgramTitle();
    if (EditMode == Mode::Editing)
        text += tr(" (編集モード)");
    setWindowTitle(text);
}

void CMainWnd::LayoutBoard()
{
    // The frame's layout puts the board window between the visible bars: below the main toolbar
    // and the editing toolbar, above the status bar, over the whole width.
    if (QLayout *frameLayout = layout()) {
        frameLayout->invalidate();
        frameLayout->activate();
    }
}

void CMainWnd::ToggleToolBar()
{
    const bool show = !flagSet(ShowToolBar);
    theSettings.SetFlag(ShowToolBar, show);
    MainBar->setVisible(show);
    LayoutBoard();
}

void CMainWnd::ToggleStatusBar()
{
    const bool show = !flagSet(ShowStatusBar);
    theSettings.SetFlag(ShowStatusBar, show);
    StatusBar()->setVisible(show);
    LayoutBoard();
}

void CMainWnd::ToggleMode()
{
    if (EditMode == Mode::Editing)
        LeaveEditMode();
    else
        EnterEditMode();
}

void CMainWnd::LeaveEditMode()
{
    CreateBoard<CSolvWnd>();
    SetMenu(MenuResource(Res::SolvingMenu));
    EditBar->hide();
    // "?" marks never leave the editor.
    if (Collection)
        Collection->ClearAllEmptyConsts();
    EditMode = Mode::Solving;
    SelectEntry(CurEntry);
    LayoutBoard();
}

void CMainWnd::EnterEditMode()
{
    if (SaveMode() == TimeTrial && !StopClock(true))
        return;
    if (Collection && Collection->CheckPassword() && !CheckEditPassword())
        return;
    CreateBoard<CEditWnd>();
    SetMenu(MenuResource(Res::EditingMenu));
    EditBar->show();
    EditMode = Mode::Editing;
    SelectEntry(CurEntry);
    LayoutBoard();
}

bool CMainWnd::CheckEditPassword()
{
    if (!Collection || !Collection->CheckPassword())
        return true;
    const std::string digest = Collection->GetPassword();
    // Deriving the key takes a noticeable moment; a digest that the remembered text has already
    // matched needs no second derivation.
    if (!VerifiedDigest.empty() && VerifiedDigest == digest)
        return true;
    if (!CanCheckPassword(digest))
        return false;
    // A check stopped with キャンセル refuses the action without a word.
    if (!EnteredPassword.empty()) {
        const std::optional<bool> remembered = PasswordMatches(digest, EnteredPassword);
        if (!remembered)
            return false;
        if (*remembered) {
            VerifiedDigest = digest;
            return true;
        }
    }
    if (!AskPassword(digest, EnteredPassword))
        return false;
    VerifiedDigest = digest;
    return true;
}

// Boards leave a protected collection only with its password, asked each time unless it is the
// password of the open collection, already given.
bool CMainWnd::CheckSourcePassword(const CKelroArc &source)
{
    if (!source.CheckPassword())
        return true;
    const std::string digest = source.GetPassword();
    if (!VerifiedDigest.empty() && VerifiedDigest == digest)
        return true;
    if (!CanCheckPassword(digest))
        return false;
    std::string typed;
    return AskPassword(digest, typed);
}

// Whether any typed text could be checked against the digest; says why not.
bool CMainWnd::CanCheckPassword(const std::string &digest)
{
    if (!CPasswordDigest::IsWellFormed(digest)) {
        ShowMessage(tr("この問題集のパスワードの情報が壊れています。"), MsgIcon::Exclamation);
        return false;
    }
    if (!CPasswordDigest::IsAvailable()) {
        ShowMessage(tr("パスワードを確認できません。\n必要なライブラリ (libcrypto.so.3) "
                       "が見つかりません。"),
                    MsgIcon::Exclamation);
        return false;
    }
    return true;
}

// The password dialog; true when the text typed matches the digest, false also when the check
// was cancelled. The text is handed back whether it matched or not.
bool CMainWnd::AskPassword(const std::string &digest, std::string &typed)
{
    CPasswordDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return false;
    typed = dialog.m_strPassword;
    const std::optional<bool> matches = PasswordMatches(digest, typed);
    if (!matches)
        return false;
    if (*matches)
        return true;
    ShowMessage(tr("パスワードが違います"), MsgIcon::Exclamation);
    return false;
}

// The derivation takes a moment, longer for a digest that asks for more iterations: it runs off
// the window's thread, which keeps painting, with progress and キャンセル. Nothing when cancelled.
std::optional<bool> CMainWnd::PasswordMatches(const std::string &digest, const std::string &text)
{
    std::optional<bool> matches;
    const TaskResult task =
        RunInBackground(this, {.Label = tr("パスワードを確認しています…"), .CanCancel = true},
                        [&](const TaskProgress &progress) {
                            matches = CPasswordDigest::Matches(digest, text, progress);
                            return matches.has_value();
                        });
    return task == TaskResult::Done ? matches : std::nullopt;
}

void CMainWnd::closeEvent(QCloseEvent *event)
{
    if (!Closed) {
        Closed = true;
        if (PlayClock.IsRunning())
            KillTimer(PlayClock.Stop());
        PromptSaveOnExit();
        StoreLastCollection();
        CWindowRect &rect = theSettings.WindowRect;
        GetRestoredRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
    }
    event->accept();
}
