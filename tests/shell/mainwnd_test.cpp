#include "shellfixture.h"

#include "board/editwnd.h"
#include "board/solvwnd.h"
#include "collection/passworddigest.h"
#include "resources/commandids.h"
#include "settings/passworddlg.h"
#include "settings/settings.h"
#include "toolkit/helpviewer.h"
#include "toolkit/messageevent.h"
#include "toolkit/statusbar.h"
#include "toolkit/toolbar.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QUrl>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr int WM_BOARD_CHANGE = 1127;
const QString WrongPassword = QStringLiteral("パスワードが違います");

// Answers the password dialog with a text.
std::function<int(CDialog &)> typePassword(const QString &text)
{
    return [text](CDialog &dialog) {
        dialog.Control<QLineEdit>(1016)->setText(text);
        dialog.PressOK();
        return IDOK;
    };
}

class MainWindowTest : public ShellTest
{
protected:
    QString OpenProtected(const char *password)
    {
        auto arc = MakeCollection({{PuzzleWithout({0, 1}), "secret"}});
        // Few iterations, so that the test does not wait for each derivation.
        arc->SetPasswordDigest(CPasswordDigest::Create(password, 1000));
        const std::string bytes = WriteCollection(*arc, BoardSaveMode::SaveAll);
        const QString path = WriteFile(QStringLiteral("protected.kelro"),
                                       QByteArray(bytes.data(), qsizetype(bytes.size())));
        m_window->OpenPath(path);
        return path;
    }
};

TEST_F(MainWindowTest, BeforeAnyCollectionOnlyTheCollectionFreeCommandsAreEnabled)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("ケルロ"));
    EXPECT_EQ(m_window->objectName(), QStringLiteral("KelroMainWnd"));
    EXPECT_EQ(m_window->GetBoard()->GetMap(), nullptr);
    EXPECT_NE(qobject_cast<CSolvWnd *>(m_window->GetBoard()), nullptr);
    EXPECT_EQ(Pane(0), QStringLiteral(" "));
    for (const int disabled :
         {Cmd::Save, Cmd::SaveAs, Cmd::PreviousBoard, Cmd::NextBoard, Cmd::BoardList,
          Cmd::ToggleEditing, Cmd::Information, Cmd::SolveAutomatically, Cmd::Restart})
        EXPECT_FALSE(MenuItem(disabled).Enabled) << disabled;
    for (const int enabled : {Cmd::Open, Cmd::NewCollection, Cmd::Settings, Cmd::Exit})
        EXPECT_TRUE(MenuItem(enabled).Enabled) << enabled;
    // The editing commands are off too, whether reached by menu or not.
    for (const int disabled : {Cmd::InsertBlank, Cmd::InsertComplete, Cmd::InsertFromFile,
                               Cmd::DeleteBoard, Cmd::EditInformation, Cmd::Password})
        EXPECT_FALSE(m_window->QueryCommand(disabled).IsEnabled()) << disabled;
    for (const int disabled : {Cmd::Save, Cmd::PreviousBoard, Cmd::Information, Cmd::Undo})
        EXPECT_FALSE(ButtonEnabled(disabled)) << disabled;
    EXPECT_TRUE(ButtonEnabled(Cmd::Open));
}

TEST_F(MainWindowTest, OpenCollectionEnablesNavigationByPosition)
{
    m_window->OpenPath(WriteBoards(QStringLiteral("three.kelro"), 3));
    EXPECT_TRUE(MenuItem(Cmd::Save).Enabled);
    EXPECT_TRUE(MenuItem(Cmd::ToggleEditing).Enabled);
    EXPECT_TRUE(MenuItem(Cmd::Information).Enabled);
    EXPECT_TRUE(MenuItem(Cmd::SolveAutomatically).Enabled);
    EXPECT_FALSE(MenuItem(Cmd::PreviousBoard).Enabled);
    EXPECT_TRUE(MenuItem(Cmd::NextBoard).Enabled);
    EXPECT_TRUE(ButtonEnabled(Cmd::NextBoard));

    QTest::keyClick(m_window->GetBoard(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(m_window->GetBoard(), Qt::Key_N, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(CommentsOf(m_window->GetCollection()), "b1|b2|b3*");
    EXPECT_EQ(Pane(1), QStringLiteral("b3"));
    EXPECT_TRUE(MenuItem(Cmd::PreviousBoard).Enabled);
    EXPECT_FALSE(MenuItem(Cmd::NextBoard).Enabled);
    EXPECT_FALSE(Run(Cmd::NextBoard)) << "a disabled command is dropped";
}

TEST_F(MainWindowTest, MenusCarryTheirTextsPromptsAndToolbarsTheirTips)
{
    EXPECT_EQ(MenuItem(Cmd::Open).Text, QStringLiteral("ﾌｧｲﾙを開く(&O)...\tCtrl+O"));
    EXPECT_EQ(MenuItem(Cmd::ToggleEditing).Text, QStringLiteral("編集の開始(&E)"));
    EXPECT_EQ(MenuItem(Cmd::SolveAutomatically).Text, QStringLiteral("自動で解く(&A)\tCtrl+A"));
    const QList<QAction *> menus = m_window->menuBar()->actions();
    QStringList titles;
    for (const QAction *menu : menus)
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("ｹﾞｰﾑ(&G)"), QStringLiteral("編集(&E)"),
                                   QStringLiteral("解く(&S)"), QStringLiteral("表示(&V)"),
                                   QStringLiteral("ﾍﾙﾌﾟ(&H)")}));

    QAction *save = FindCommand(m_window->GetMainBar(), Cmd::Save);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->toolTip(), QStringLiteral("保存"));
    EXPECT_FALSE(save->icon().isNull());
    // A picture for every button, sharp at twice the density.
    for (CToolBar *bar : {m_window->GetMainBar(), m_window->GetEditBar()}) {
        for (QAction *action : bar->actions()) {
            if (action->isSeparator())
                continue;
            const QPixmap doubled = action->icon().pixmap(QSize(16, 15), 2.0);
            EXPECT_EQ(doubled.size(), QSize(32, 30)) << CommandId(action);
        }
    }

    // Pointing at a button shows its prompt in pane 0; the idle text comes back afterwards.
    QStatusTipEvent tip(save->statusTip());
    QApplication::sendEvent(m_window.get(), &tip);
    EXPECT_EQ(Pane(0), QStringLiteral("問題集をﾌｧｲﾙに保存します"));
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(m_window.get(), &none);
    EXPECT_EQ(Pane(0), QStringLiteral(" "));
}

// Twice the density gets a drawing of its own, not the pixel art with every pixel doubled.
TEST_F(MainWindowTest, ToolbarPicturesAreDrawnAnewAtTwiceTheDensity)
{
    for (CToolBar *bar : {m_window->GetMainBar(), m_window->GetEditBar()}) {
        for (QAction *action : bar->actions()) {
            if (action->isSeparator())
                continue;
            const QImage doubled = action->icon().pixmap(QSize(16, 15), 2.0).toImage();
            const QImage single = action->icon().pixmap(QSize(16, 15), 1.0).toImage();
            ASSERT_EQ(doubled.size(), 2 * single.size());
            int redrawn = 0;
            for (int y = 0; y < doubled.height(); ++y) {
                for (int x = 0; x < doubled.width(); ++x)
                    redrawn += doubled.pixel(x, y) != single.pixel(x / 2, y / 2) ? 1 : 0;
            }
            EXPECT_GT(redrawn, 10) << CommandId(action);
        }
    }
}

// Whether every pixel of a picture's outline stands out against the ground (3:1, as the
// accessibility guidelines ask of the parts of a picture).
int faintOutlinePixels(const QImage &picture, const QColor &ground)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const auto clear = [&image](int x, int y) {
        return !image.valid(x, y) || qAlpha(image.pixel(x, y)) < 128;
    };
    int faint = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (clear(x, y) ||
                !(clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1)))
                continue;
            const QColor color = QColor::fromRgba(image.pixel(x, y));
            const auto luminance = [](const QColor &c) {
                const auto linear = [](double v) {
                    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
                };
                return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) +
                       0.0722 * linear(c.blueF());
            };
            const double a = luminance(color);
            const double b = luminance(ground);
            if ((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) < 3.0)
                ++faint;
        }
    }
    return faint;
}

TEST_F(MainWindowTest, ToolbarPicturesStandOutOnADarkToolbarAndALightOne)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3B));
    dark.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3B));
    for (const QPalette &palette : {dark, light}) {
        QApplication::setPalette(palette);
        QApplication::processEvents();
        for (CToolBar *bar : {m_window->GetMainBar(), m_window->GetEditBar()}) {
            const QColor ground = palette.color(bar->backgroundRole());
            for (QAction *action : bar->actions()) {
                if (action->isSeparator())
                    continue;
                for (const qreal ratio : {1.0, 2.0}) {
                    const QImage picture = action->icon().pixmap(QSize(16, 15), ratio).toImage();
                    EXPECT_EQ(faintOutlinePixels(picture, ground), 0)
                        << CommandId(action) << " at " << ratio << " on "
                        << ground.name().toStdString();
                }
            }
        }
    }
}

TEST_F(MainWindowTest, BoardFollowsTheDesktopsPaletteOnlyWhenAsked)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Text, QColor(0xEF, 0xF0, 0xF1));
    m_window->OpenPath(WriteBoards(QStringLiteral("palette.kelro"), 1));
    const auto ground = [this] {
        return fromQColor(m_window->GetBoard()->grab().toImage().pixelColor(1, 1));
    };
    QApplication::setPalette(dark);
    QApplication::processEvents();
    EXPECT_EQ(ground(), DefaultColors[0]) << "the described white board";

    theSettings.FollowDesktop = 1;
    QApplication::setPalette(light);
    QApplication::processEvents();
    EXPECT_EQ(ground(), fromQColor(light.color(QPalette::Base)));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    EXPECT_EQ(ground(), 0x292623u) << "the board follows the desktop as it turns dark";
    EXPECT_EQ(m_window->GetBoard()->GetOptions().Number, 0xF1F0EFu);
    EXPECT_EQ(m_window->GetBoard()->GetOptions().DuplicateNum, DarkColors[7])
        << "the marks of the dark preset";
    QApplication::setPalette(light);
    QApplication::processEvents();
}

TEST_F(MainWindowTest, EditingModeSwapsBoardWindowMenuToolbarAndTitle)
{
    m_window->OpenPath(WriteBoards(QStringLiteral("初級.kelro"), 2));
    Run(Cmd::ToggleEditing);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
    EXPECT_NE(qobject_cast<CEditWnd *>(m_window->GetBoard()), nullptr);
    EXPECT_EQ(m_window->GetBoard()->GetMap(), m_window->GetCurEntry()->GetMap());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("ケルロ - 初級 (編集モード)"));
    EXPECT_TRUE(m_window->GetEditBar()->isVisible());
    EXPECT_EQ(MenuItem(Cmd::ToggleEditing).Text, QStringLiteral("編集の終了(&E)"));
    EXPECT_EQ(MenuItem(Cmd::SolveAutomatically).Text, QStringLiteral("自動で解く(&A)"));
    EXPECT_TRUE(MenuItem(Cmd::InsertBlank).Enabled);
    EXPECT_TRUE(MenuItem(Cmd::Password).Enabled);
    EXPECT_TRUE(ButtonEnabled(Cmd::DeleteBoard));

    Run(Cmd::ToggleEditing);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Solving);
    EXPECT_NE(qobject_cast<CSolvWnd *>(m_window->GetBoard()), nullptr);
    EXPECT_FALSE(m_window->GetEditBar()->isVisible());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("ケルロ - 初級"));
    EXPECT_EQ(MenuItem(Cmd::ToggleEditing).Text, QStringLiteral("編集の開始(&E)"));
}

TEST_F(MainWindowTest, LeavingEditingModeClearsEveryQuestionMark)
{
    m_window->OpenPath(WriteBoards(QStringLiteral("marks.kelro"), 2));
    Run(Cmd::ToggleEditing);
    // A "?" mark on the first board by key, then one on the second.
    QTest::keyClick(m_window->GetBoard(), Qt::Key_Right);
    QTest::keyClick(m_window->GetBoard(), Qt::Key_Right); // cell 1, empty in b1
    QTest::keyClick(m_window->GetBoard(), '?');
    Pump();
    ASSERT_EQ(m_window->GetCollection()->GetFirst()->GetMap()->IsConst(1), 1);
    EXPECT_EQ(m_window->GetChangeLevel(), CMainWnd::Edited);
    m_window->GetCollection()->GetLast()->GetMap()->SetConst(2, 1); // b2's cell 2 is empty

    Run(Cmd::ToggleEditing);
    EXPECT_EQ(m_window->GetCollection()->GetFirst()->GetMap()->IsConst(1), 0);
    EXPECT_EQ(m_window->GetCollection()->GetLast()->GetMap()->IsConst(2), 0);
}

TEST_F(MainWindowTest, ProtectedCollectionAsksForThePasswordOncePerOpening)
{
    const QString path = OpenProtected("kagi");
    m_script.AnswerDialog(typePassword(QStringLiteral("wrong")));
    m_script.AnswerMessageBox(IDOK);
    Run(Cmd::ToggleEditing);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Solving);
    EXPECT_EQ(LastMessage().Text, WrongPassword);
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Exclamation);
    EXPECT_EQ(m_script.Dialogs(), std::vector<QString>{QStringLiteral("CPasswordDlg")});

    m_script.AnswerDialog(typePassword(QStringLiteral("kagi")));
    Run(Cmd::ToggleEditing);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
    Run(Cmd::ToggleEditing);
    Run(Cmd::ToggleEditing);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
    EXPECT_EQ(m_script.Dialogs().size(), 2u) << "the typed password is remembered";

    m_window->OpenPath(path);
    m_script.AnswerDialog(IDCANCEL);
    Run(Cmd::ToggleEditing);
    EXPECT_EQ(m_script.Dialogs().size(), 3u);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Solving);
    EXPECT_EQ(m_script.MessageBoxes().size(), 1u) << "cancel shows nothing";
}

// A derivation of many iterations takes a second or more: the window goes on meanwhile, with the
// busy cursor, and the answer arrives as before.
TEST_F(MainWindowTest, PasswordIsCheckedOffTheWindowsThread)
{
    auto arc = MakeCollection({{PuzzleWithout({0, 1}), "secret"}});
    arc->SetPasswordDigest(CPasswordDigest::Create("kagi", 200000));
    const std::string bytes = WriteCollection(*arc, BoardSaveMode::SaveAll);
    m_window->OpenPath(
        WriteFile(QStringLiteral("slow.kelro"), QByteArray(bytes.data(), qsizetype(bytes.size()))));
    bool ranDuringCheck = false;
    bool busyCursor = false;
    m_script.AnswerDialog([&](CDialog &dialog) {
        dialog.Control<QLineEdit>(Idc::PasswordEdit)->setText(QStringLiteral("kagi"));
        QTimer::singleShot(0, m_window.get(), [&] {
            ranDuringCheck = m_window->GetEditMode() == CMainWnd::Mode::Solving;
            const QCursor *cursor = QApplication::overrideCursor();
            busyCursor = cursor && cursor->shape() == Qt::BusyCursor;
        });
        dialog.PressOK();
        return IDOK;
    });
    Run(Cmd::ToggleEditing);
    EXPECT_TRUE(ranDuringCheck);
    EXPECT_TRUE(busyCursor);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The check of a digest of the most iterations accepted takes a second or more: it shows its
// progress, and キャンセル stops it and refuses the action without a word.
TEST_F(MainWindowTest, LongPasswordCheckShowsProgressAndCanBeCancelled)
{
    auto arc = MakeCollection({{PuzzleWithout({0, 1}), "secret"}});
    arc->SetPasswordDigest(CPasswordDigest::Create("kagi", CPasswordDigest::MaxIterations));
    const std::string bytes = WriteCollection(*arc, BoardSaveMode::SaveAll);
    m_window->OpenPath(
        WriteFile(QStringLiteral("slow.kelro"), QByteArray(bytes.data(), qsizetype(bytes.size()))));
    CCancelPress press(m_window);
    m_script.AnswerDialog(typePassword(QStringLiteral("kagi")));
    press.Start();
    Run(Cmd::ToggleEditing);
    EXPECT_EQ(press.Label(), QStringLiteral("パスワードを確認しています…"));
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Solving);
    EXPECT_TRUE(m_script.MessageBoxes().empty()) << LastMessage().Text.toStdString();

    // The typed password is remembered; asked again, the check runs to its end.
    Run(Cmd::ToggleEditing);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
    EXPECT_EQ(m_script.Dialogs().size(), 1u);
}

// A digest that asks for millions of iterations would make every check take seconds: it counts
// as damaged, as one that is not a digest at all.
TEST_F(MainWindowTest, DamagedPasswordDigestIsToldInsteadOfAskedForEverMore)
{
    const std::string hex(96, 'a');
    for (const std::string &digest :
         {std::string("pbkdf2-sha256$600000$zz$00"),
          "pbkdf2-sha256$9999999$" + hex.substr(0, 32) + "$" + hex.substr(32)}) {
        SCOPED_TRACE(digest);
        auto arc = MakeCollection({{PuzzleWithout({0, 1}), "secret"}});
        arc->SetPasswordDigest(digest);
        const std::string bytes = WriteCollection(*arc, BoardSaveMode::SaveAll);
        m_window->OpenPath(WriteFile(QStringLiteral("damaged.kelro"),
                                     QByteArray(bytes.data(), qsizetype(bytes.size()))));
        m_script.AnswerMessageBox(IDOK);
        Run(Cmd::ToggleEditing);
        EXPECT_TRUE(m_script.Dialogs().empty());
        EXPECT_EQ(LastMessage().Text,
                  QStringLiteral("この問題集のパスワードの情報が壊れています。"));
        EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Solving);
    }
    EXPECT_EQ(m_script.MessageBoxes().size(), 2u);
}

TEST_F(MainWindowTest, UnprotectedCollectionEntersEditingWithoutADialog)
{
    m_window->OpenPath(WriteBoards(QStringLiteral("open.kelro"), 1));
    Run(Cmd::ToggleEditing);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
    EXPECT_TRUE(m_script.Dialogs().empty());
}

TEST_F(MainWindowTest, RunningClockMustBeAbandonedBeforeEditing)
{
    theSettings.SaveMode(TimeTrial);
    m_window->OpenPath(WriteBoards(QStringLiteral("timed.kelro"), 1));
    PostMessage(m_window.get(), 1125);
    Pump();
    ASSERT_TRUE(m_window->IsClockRunning());

    m_script.AnswerMessageBox(IDCANCEL);
    Run(Cmd::ToggleEditing);
    EXPECT_EQ(LastMessage().Text, QStringLiteral("この面を中断します。"));
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Exclamation);
    EXPECT_EQ(LastMessage().Buttons, MsgButtons::OKCancel);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Solving);
    EXPECT_TRUE(m_window->IsClockRunning());

    m_script.AnswerMessageBox(IDOK);
    Run(Cmd::ToggleEditing);
    EXPECT_EQ(m_window->GetEditMode(), CMainWnd::Mode::Editing);
    EXPECT_FALSE(m_window->IsClockRunning());
    EXPECT_EQ(Pane(2), QString());
}

// Where the board window lies under the bars that are shown.
struct LayoutCase
{
    bool ToolBar;
    bool StatusBar;
    bool Editing;
};

class LayoutTest : public MainWindowTest, public testing::WithParamInterface<LayoutCase>
{};

TEST_P(LayoutTest, BoardWindowTakesExactlyTheAreaBetweenTheBars)
{
    const LayoutCase &c = GetParam();
    m_window->OpenPath(WriteBoards(QStringLiteral("layout.kelro"), 1));
    if (c.Editing)
        Run(Cmd::ToggleEditing);
    if (!c.ToolBar)
        Run(Cmd::ToolBar);
    if (!c.StatusBar)
        Run(Cmd::StatusBar);
    EXPECT_EQ(MenuItem(Cmd::ToolBar).Checked, c.ToolBar);
    EXPECT_EQ(MenuItem(Cmd::StatusBar).Checked, c.StatusBar);
    EXPECT_EQ(bool(theSettings.Flags & ShowToolBar), c.ToolBar);
    EXPECT_EQ(bool(theSettings.Flags & ShowStatusBar), c.StatusBar);

    const QRect board = m_window->GetBoard()->geometry();
    int top = m_window->menuBar()->geometry().bottom() + 1;
    for (CToolBar *bar : {m_window->GetMainBar(), m_window->GetEditBar()}) {
        if (!bar->isVisible())
            continue;
        EXPECT_EQ(bar->geometry().top(), top);
        top = bar->geometry().bottom() + 1;
    }
    EXPECT_EQ(m_window->GetMainBar()->isVisible(), c.ToolBar);
    EXPECT_EQ(m_window->GetEditBar()->isVisible(), c.Editing);
    EXPECT_EQ(board.top(), top);
    EXPECT_EQ(board.left(), 0);
    EXPECT_EQ(board.width(), m_window->width());
    const int bottom = c.StatusBar ? m_window->StatusBar()->geometry().top() : m_window->height();
    EXPECT_EQ(board.bottom() + 1, bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, LayoutTest,
    testing::Values(LayoutCase{true, true, false}, LayoutCase{false, true, false},
                    LayoutCase{true, false, false}, LayoutCase{true, true, true},
                    LayoutCase{false, true, true}, LayoutCase{false, false, true}));

struct StoredRect
{
    CWindowRect Rect;
    bool Used; // false: the default placement instead
};

class StoredRectTest : public MainWindowTest, public testing::WithParamInterface<StoredRect>
{};

// A damaged rectangle (too small for the board, or off every screen) must not make the game
// unusable.
TEST_P(StoredRectTest, IsUsedOnlyWhenTheWindowItGivesCanBeUsed)
{
    const CWindowRect &rect = GetParam().Rect;
    theSettings.WindowRect = rect;
    const CMainWnd window;
    // As wide as the toolbars are, at least 600 pixels.
    const int barsWidth =
        std::max(window.GetMainBar()->sizeHint().width(), window.GetEditBar()->sizeHint().width());
    const QSize defaultSize = QSize(std::max(600, barsWidth), 640)
                                  .boundedTo(QGuiApplication::primaryScreen()->availableSize());
    if (GetParam().Used)
        EXPECT_EQ(window.geometry(),
                  QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)));
    else
        EXPECT_EQ(window.size(), defaultSize);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, StoredRectTest,
                         testing::Values(StoredRect{{40, 50, 560, 610}, true},
                                         StoredRect{{10, 10, 473, 81}, false},
                                         StoredRect{{3000, 3000, 3600, 3640}, false},
                                         StoredRect{{-500, 0, 100, 640}, false},
                                         StoredRect{{INT_MIN, INT_MIN, 0, 0}, false},
                                         StoredRect{{0, 0, INT_MAX, INT_MAX}, false}));

// A window that the window system places shows every button of both toolbars, none hidden
// behind the toolbar's » button.
TEST_F(MainWindowTest, DefaultSizeShowsEveryToolbarButton)
{
    m_window.reset();
    CMainWnd window;
    window.show();
    window.OpenPath(WriteBoards(QStringLiteral("bars.kelro"), 1));
    ASSERT_TRUE(window.ExecuteCommand(Cmd::ToggleEditing));
    QApplication::processEvents();
    for (CToolBar *bar : {window.GetMainBar(), window.GetEditBar()}) {
        ASSERT_TRUE(bar->isVisible());
        int buttons = 0;
        for (QAction *action : bar->actions()) {
            if (action->isSeparator())
                continue;
            const QWidget *button = bar->widgetForAction(action);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible()) << action->toolTip().toStdString();
            EXPECT_TRUE(bar->rect().contains(button->geometry()))
                << action->toolTip().toStdString();
            ++buttons;
        }
        EXPECT_GT(buttons, 15);
        const auto *more = bar->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(!more || !more->isVisible()) << "no button behind »";
    }
    EXPECT_GE(window.width(), 600);
    EXPECT_EQ(window.height(), 640);
}

TEST_F(MainWindowTest, BarsStartAsTheSettingsSay)
{
    theSettings.SetFlag(ShowToolBar | ShowStatusBar, 0);
    CreateWindow();
    EXPECT_FALSE(m_window->GetMainBar()->isVisible());
    EXPECT_FALSE(m_window->StatusBar()->isVisible());
    EXPECT_FALSE(MenuItem(Cmd::ToolBar).Checked);
    Run(Cmd::ToolBar);
    EXPECT_TRUE(m_window->GetMainBar()->isVisible());
}

TEST_F(MainWindowTest, HelpKeyOpensTopicOneHowToPlay)
{
    SetHelpFolders({QStringLiteral(KELRO_HELP_DIR)});
    QTest::keyClick(m_window->GetBoard(), Qt::Key_F1);
    Run(Cmd::DefaultHelp);
    ASSERT_EQ(m_script.OpenedUrls().size(), 2u);
    EXPECT_TRUE(m_script.OpenedUrls()[0].toLocalFile().endsWith(QStringLiteral("/play.html")));
    EXPECT_EQ(m_script.OpenedUrls()[1], m_script.OpenedUrls()[0]);
    SetHelpFolders({});
}

// The help names every page of the settings sheet as the sheet's own tab does.
TEST_F(MainWindowTest, SettingsHelpNamesTheSheetsTabs)
{
    QFile page(QStringLiteral(KELRO_HELP_DIR "/settings.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(page.readAll());
    QStringList tabs;
    m_script.AnswerDialog([&](CDialog &dialog) {
        const auto *widget = dialog.findChild<QTabWidget *>();
        for (int i = 0; widget && i < widget->count(); ++i)
            tabs << widget->tabText(i);
        dialog.PressCancel();
        return IDCANCEL;
    });
    Run(Cmd::Settings);
    ASSERT_FALSE(tabs.isEmpty());
    for (const QString &tab : tabs)
        EXPECT_TRUE(help.contains(QStringLiteral("\">%1</h2>").arg(tab))) << tab.toStdString();
}

TEST_F(MainWindowTest, ExitCommandClosesTheWindowAfterTheSaveQuestion)
{
    m_window->OpenPath(WriteBoards(QStringLiteral("exit.kelro"), 1));
    PostMessage(m_window.get(), WM_BOARD_CHANGE);
    Pump();
    m_script.AnswerMessageBox(IDNO);
    Run(Cmd::Exit);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("ｹﾞｰﾑをﾌｧｲﾙに保存しますか？")});
}

// Message boxes and file dialogs that are up for a moment, taking the focus as the real ones do,
// before the script answers them.
class CShownDialogs : public CModalScript
{
public:
    int ShowMessageBox(const CMessageBoxRequest &request) override
    {
        ShowBriefly(request.Parent);
        return CModalScript::ShowMessageBox(request);
    }
    QString ShowFileDialog(const CFileDialogRequest &request) override
    {
        ShowBriefly(request.Parent);
        return CModalScript::ShowFileDialog(request);
    }

private:
    static void ShowBriefly(QWidget *parent)
    {
        QDialog dialog(parent);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
};

struct FocusCase
{
    const char *name;
    int command;
    std::function<void(CModalScript &)> answer;
};

class FocusAfterDialogTest : public MainWindowTest, public testing::WithParamInterface<FocusCase>
{};

// Without a window manager nothing hands the focus back when a dialog closes: the window does,
// or the keys of its menus would go nowhere.
TEST_P(FocusAfterDialogTest, BoardWindowHasTheFocusAgainAndTakesTheMenuKeys)
{
    m_window->OpenPath(WriteBoards(QStringLiteral("focus.kelro"), 3));
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    CShownDialogs user;
    GetParam().answer(user);
    Run(GetParam().command);
    EXPECT_TRUE(user.AllAnswered());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return QGuiApplication::focusWindow() == m_window->windowHandle();
    })) << "the focus went nowhere";
    EXPECT_EQ(QApplication::focusWidget(), m_window->GetBoard());

    // Keys go where the window system sends them: to the window with the focus, if any.
    if (QWindow *focused = QGuiApplication::focusWindow())
        QTest::keyClick(focused, Qt::Key_N, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(m_window->GetCurEntry()->GetPosition(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FocusAfterDialogTest,
    testing::Values(FocusCase{"BoardList", Cmd::BoardList,
                              [](CModalScript &user) { user.AnswerDialog(IDCANCEL); }},
                    FocusCase{"Information", Cmd::Information,
                              [](CModalScript &user) { user.AnswerDialog(IDOK); }},
                    FocusCase{"SaveAs", Cmd::SaveAs,
                              [](CModalScript &user) { user.AnswerFileDialog(QString()); }},
                    FocusCase{"Question", Cmd::Restart,
                              [](CModalScript &user) { user.AnswerMessageBox(IDNO); }}),
    [](const testing::TestParamInfo<FocusCase> &info) { return info.param.name; });

} // namespace
