#pragma once

// The real main window with fresh settings, a temporary folder for files and a script in the
// user's place. Collections and text files are written to disk as a user would have them; what
// the user sees is read back from the window: title, status panes, menus, toolbars, messages.

#include "collection/collectionfile.h"
#include "collection/kelroarc.h"
#include "model/archive.h"
#include "shell/mainwnd.h"
#include "toolkit/dialog.h"
#include "toolkit/menus.h"
#include "toolkit/messageevent.h"
#include "toolkit/modalscript.h"

#include <QApplication>
#include <QByteArray>
#include <QFileInfo>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A valid solution grid, and puzzles cut from it (cells in reading order, '0' empty).
inline constexpr const char *Solution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The solution with the given cells emptied.
std::string PuzzleWithout(const std::vector<int> &cells);

// One board of a collection written for a test: its givens, the player's digits and a comment.
struct BoardSpec
{
    std::string Givens;      // 81 characters, '0' empty
    std::string Comment;     // UTF-8, stored as code page 932
    std::string Player = {}; // 81 characters of the player's digits over empty givens, or empty
    std::string Solver = {}; // UTF-8; a record when not empty
    std::uint32_t SolvingTime = 86400;
    std::uint32_t SolvedDate = 0;
};

std::unique_ptr<CKelroArc> MakeCollection(const std::vector<BoardSpec> &boards);
// Answers the password dialog: types the text (UTF-8) and presses OK.
std::function<int(CDialog &)> TypePassword(const char *text);
// The comments of the boards in collection order, joined by "|"; "*" marks the current board.
std::string CommentsOf(const CKelroArc *arc);
std::string Cp932(const std::string &utf8);

// The main window with its timer requests recorded and its ticks in the test's hand.
class CMainWndUnderTest : public CMainWnd
{
public:
    int SetTimer(int id, int interval) override
    {
        timerRequests.push_back({id, interval});
        return refuseTimers ? 0 : CMainWnd::SetTimer(id, interval);
    }
    void Tick(int id) { OnTimer(id); }

    std::vector<std::pair<int, int>> timerRequests; // identifier and interval asked for
    bool refuseTimers = false;
};

// Presses キャンセル on the window's progress window as soon as there is one, before it has had
// time to show, as a user who cancels at once; what it said is kept.
class CCancelPress
{
public:
    explicit CCancelPress(const std::unique_ptr<CMainWndUnderTest> &window);
    void Start() { m_timer.start(); }
    const QString &Label() const { return m_label; }

private:
    QTimer m_timer;
    QString m_label;
};

// How a user closes the window: its close box, or the quit key.
enum class CloseGesture
{
    CloseBox,
    QuitKey,
};

// A user who closes the window while work runs, once what its progress window says is `ready`
// (at once without a test).
class CCloseDuringWork
{
public:
    using Ready = std::function<bool(const QString &label)>;
    CCloseDuringWork(const std::unique_ptr<CMainWndUnderTest> &window, CloseGesture gesture,
                     Ready ready = {});
    bool Closed() const { return m_closed; }

private:
    QTimer m_timer;
    bool m_closed = false;
};

class ShellTest : public testing::Test
{
protected:
    ShellTest();
    ~ShellTest() override;

    // Makes the main window; the settings can be changed before.
    void CreateWindow();

    QString Path(const QString &name) const;
    QString WriteCollectionFile(const QString &name, const std::vector<BoardSpec> &boards,
                                BoardSaveMode mode = BoardSaveMode::SaveAll);
    QString WriteFile(const QString &name, const QByteArray &bytes);
    QByteArray ReadFile(const QString &path) const;
    // A collection of n boards whose comments are "b1" to "bn".
    QString WriteBoards(const QString &name, int count);

    // Handles what has been posted to the window.
    void Pump();
    // Runs a command as a menu, toolbar button or accelerator would, then handles what it posted.
    bool Run(int command);
    // Moves the keyboard cursor to a cell with the arrow keys, as a player would.
    void MoveCursorTo(int cell);
    // Types the solution's digit into a cell with the keyboard.
    void Play(int cell);
    QString Pane(int index) const;
    // The menu item as the user sees it when its menu opens.
    MenuItemState MenuItem(int command);
    // The toolbar button as the user sees it once the event loop has been idle.
    bool ButtonEnabled(int command);
    // The last message box, or an empty request when there was none.
    CMessageBoxRequest LastMessage() const;
    std::vector<QString> MessageTexts() const;

    QTemporaryDir m_folder;
    CModalScript m_script;
    std::unique_ptr<CMainWndUnderTest> m_window;
};
