/*
 * Turns digit strings into Kelro collections, saves them in a temporary folder and drives a real
 * main window with commands, key presses and platform events. The fixture's constructor resets the
 * global settings before it makes the window, and a test that changes them calls CreateWindow
 * again to get a window built with them. The two timer classes stand in for a user who acts while
 * work runs: they poll for the progress window from the event loop, since the test's own code is
 * waiting for the command to return. Tests then read panes, menu items, buttons and recorded
 * message boxes back through the fixture.
 */
#include "shellfixture.h"

#include "board/mapwnd.h"
#include "collection/collectionfile.h"
#include "settings/passworddlg.h"
#include "settings/settings.h"
#include "toolkit/cp932.h"
#include "toolkit/statusbar.h"
#include "toolkit/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWindow>

// Cells are indexes from 0 to 80 and are not checked. The grid starts 534678912, so emptying cells
// 0 and 2 gives 030678912 in the first row; naming a cell twice changes nothing more.
std::string PuzzleWithout(const std::vector<int> &cells)
{
    std::string puzzle = Solution;
    for (const int cell : cells)
        puzzle[size_t(cell)] = '0';
    return puzzle;
}

std::string Cp932(const std::string &utf8)
{
    return toCp932(QString::fromStdString(utf8));
}

std::unique_ptr<CKelroArc> MakeCollection(const std::vector<BoardSpec> &boards)
{
    auto arc = std::make_unique<CKelroArc>();
    for (const BoardSpec &spec : boards) {
        std::unique_ptr<CKelro> entry = CKelro::Create();
        CKelroMap &map = *entry->GetMap();
        for (int cell = 0; cell < CellCount; ++cell) {
            const int given = spec.Givens[size_t(cell)] - '0';
            // An empty Player string means no played digits. Otherwise both strings need all 81
            // characters, because they are indexed without a check.
            const int player = spec.Player.empty() ? 0 : spec.Player[size_t(cell)] - '0';
            // A given wins over a player's digit: given 5 with player 7 stores a fixed 5, given 0
            // with player 7 stores a changeable 7, and 0 with 0 leaves the cell empty.
            map.SetNumber(cell, given != 0 ? given : player);
            map.SetConst(cell, given != 0);
        }
        // Called once the whole grid is in place, not after each cell.
        map.Recalc();
        CKelroInfo &info = *entry->GetInfo();
        info.Comment = Cp932(spec.Comment);
        info.Solver = Cp932(spec.Solver);
        info.SolvingTime = spec.SolvingTime;
        info.SolvedDate = spec.SolvedDate;
        arc->Append(std::move(entry));
    }
    return arc;
}

std::function<int(CDialog &)> TypePassword(const char *text)
{
    // Only the pointer is captured, so the text must live until the dialog has been answered; a
    // string literal does.
    return [text](CDialog &dialog) {
        dialog.Control<QLineEdit>(Idc::PasswordEdit)->setText(QString::fromUtf8(text));
        return int(IDOK);
    };
}

std::string CommentsOf(const CKelroArc *arc)
{
    // A missing collection reads "(none)", while one without boards gives an empty string. Three
    // boards with the second one current give "b1|b2*|b3".
    if (!arc)
        return "(none)";
    std::string text;
    for (const CKelro *entry = arc->GetFirst(); entry; entry = entry->GetNext()) {
        if (!text.empty())
            text += "|";
        text += fromCp932(entry->GetInfo()->Comment).toStdString();
        if (entry == arc->GetCurrent())
            text += "*";
    }
    return text;
}

namespace {

// The offscreen platform warns about every window it cannot size to its hints; the warning says
// nothing about the program.
void quietPlatformWarnings()
{
    // The static installs the handler once, however many fixtures are made. A second installation
    // would return this same handler as the previous one, and it would then call itself without
    // end.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message.contains(QLatin1String("propagateSizeHints")))
                return;
            previous(type, context, message);
        });
}

} // namespace

CCancelPress::CCancelPress(const std::unique_ptr<CMainWndUnderTest> &window)
{
    // An interval of 0 fires on each pass of the event loop, which catches the progress window
    // before it shows.
    m_timer.setInterval(0);
    // The reference is to the owning pointer, not to the window, so a window made later by
    // CreateWindow is found too. That pointer must outlive this object.
    QObject::connect(&m_timer, &QTimer::timeout, [this, &window] {
        auto *progress = window ? window->findChild<QProgressDialog *>() : nullptr;
        if (!progress)
            return;
        // Read before the click, which may change or end the progress window.
        m_label = progress->labelText();
        progress->findChild<QPushButton *>()->click();
        // Later progress windows are left alone until Start is called again.
        m_timer.stop();
    });
}

CCloseDuringWork::CCloseDuringWork(const std::unique_ptr<CMainWndUnderTest> &window,
                                   CloseGesture gesture, Ready ready)
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this, &window, gesture, ready] {
        auto *progress = window ? window->findChild<QProgressDialog *>() : nullptr;
        if (!progress || (ready && !ready(progress->labelText())))
            return;
        // Stopped and marked before the event goes out, because handling it may run the event loop
        // again and a second tick would close twice. The mark says that the gesture was sent, not
        // that the window has closed.
        m_timer.stop();
        m_closed = true;
        // Both arrive as the window system delivers them: the close at the platform's window,
        // the key at the window with the focus.
        if (gesture == CloseGesture::CloseBox) {
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            QApplication::instance()->notify(window->windowHandle(), &close);
            return;
        }
        QWindow *focused = QGuiApplication::focusWindow();
        QTest::keyClick(focused ? focused : window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    });
    m_timer.start();
}

ShellTest::ShellTest()
{
    quietPlatformWarnings();
    theSettings = CSettings();
    theSettings.MainWndClass = QStringLiteral("KelroMainWnd");
    theSettings.BoardWndClass = QStringLiteral("KelroBoardWnd");
    CreateWindow();
}

ShellTest::~ShellTest()
{
    // The window goes before the check, so an answer used up while it is torn down still counts.
    m_window.reset();
    EXPECT_TRUE(m_script.AllAnswered()) << "a scripted answer was not used";
}

void ShellTest::CreateWindow()
{
    // Destroys the old window first; the assignment alone would have two main windows alive for a
    // moment.
    m_window.reset();
    m_window = std::make_unique<CMainWndUnderTest>();
    m_window->resize(600, 640);
    m_window->show();
    Pump();
}

QString ShellTest::Path(const QString &name) const
{
    return QDir(m_folder.path()).filePath(name);
}

QString ShellTest::WriteCollectionFile(const QString &name, const std::vector<BoardSpec> &boards,
                                       BoardSaveMode mode)
{
    const std::string bytes = WriteCollection(*MakeCollection(boards), mode);
    // The length is passed along because the bytes are binary and may contain zeros.
    return WriteFile(name, QByteArray(bytes.data(), qsizetype(bytes.size())));
}

QString ShellTest::WriteFile(const QString &name, const QByteArray &bytes)
{
    const QString path = Path(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

QByteArray ShellTest::ReadFile(const QString &path) const
{
    QFile file(path);
    // A file that cannot be opened and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ShellTest::WriteBoards(const QString &name, int count)
{
    std::vector<BoardSpec> boards;
    // Board 1 empties cells 1, 40 and 79, board 2 cells 2, 40 and 78. The puzzles differ up to
    // board 40, after which they repeat in reverse (41 empties the same cells as 39), and a count
    // above 80 would index outside the grid.
    for (int i = 1; i <= count; ++i)
        boards.push_back({PuzzleWithout({i, 40, 80 - i}), "b" + std::to_string(i)});
    return WriteCollectionFile(name, boards);
}

void ShellTest::Pump()
{
    // The second call handles what the first one's handlers posted.
    QApplication::processEvents();
    QApplication::processEvents();
}

bool ShellTest::Run(int command)
{
    const bool ran = m_window->ExecuteCommand(command);
    Pump();
    return ran;
}

void ShellTest::MoveCursorTo(int cell)
{
    CMapWnd *board = m_window->GetBoard();
    if (!board->IsCursorShown())
        QTest::keyClick(board, Qt::Key_Right);
    // Goes by the Right key alone, so the loop ends only for a cell which that key reaches.
    while (board->GetCursor() != cell)
        QTest::keyClick(board, Qt::Key_Right);
}

void ShellTest::Play(int cell)
{
    MoveCursorTo(cell);
    QTest::keyClick(m_window->GetBoard(), Solution[cell]);
    Pump();
}

QString ShellTest::Pane(int index) const
{
    return m_window->StatusBar()->PaneText(index);
}

namespace {

// Searches depth first and returns the innermost menu that holds the command itself, not an outer
// one, because that is the menu whose opening has to be announced. Gives null when the command is
// in no menu.
QMenu *menuHolding(const QWidget *menuOrBar, int command)
{
    for (QAction *action : menuOrBar->actions()) {
        if (QMenu *menu = action->menu()) {
            for (QAction *item : menu->actions()) {
                if (CommandId(item) == command)
                    return menu;
            }
            if (QMenu *inner = menuHolding(menu, command))
                return inner;
        }
    }
    return nullptr;
}

} // namespace

MenuItemState ShellTest::MenuItem(int command)
{
    QMenu *menu = menuHolding(m_window->menuBar(), command);
    if (!menu) {
        ADD_FAILURE() << "no menu item " << command;
        return {};
    }
    // Lets whatever updates the items on opening run, without showing the menu.
    emit menu->aboutToShow();
    for (const MenuItemState &item : MenuItems(*menu)) {
        if (item.Id == command)
            return item;
    }
    return {};
}

bool ShellTest::ButtonEnabled(int command)
{
    // Brings the buttons up to date now instead of waiting for the event loop to go idle. A
    // command on both bars is read from the main one.
    m_window->UpdateToolBars();
    for (CToolBar *bar : {m_window->GetMainBar(), m_window->GetEditBar()}) {
        if (QAction *action = FindCommand(bar, command))
            return action->isEnabled();
    }
    ADD_FAILURE() << "no toolbar button " << command;
    return false;
}

CMessageBoxRequest ShellTest::LastMessage() const
{
    const auto &boxes = m_script.MessageBoxes();
    return boxes.empty() ? CMessageBoxRequest{} : boxes.back();
}

std::vector<QString> ShellTest::MessageTexts() const
{
    std::vector<QString> texts;
    for (const CMessageBoxRequest &box : m_script.MessageBoxes())
        texts.push_back(box.Text);
    return texts;
}
