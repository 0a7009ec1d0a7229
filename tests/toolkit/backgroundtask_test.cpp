// Work on a worker thread: the window keeps handling events, the result comes back, and キャンセル
// in the progress window stops the work; work that cannot stop holds everything back and offers no
// キャンセル.

#include "toolkit/backgroundtask.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(BackgroundTask, ReportsWhatTheWorkReturned)
{
    QWidget window;
    for (const bool outcome : {true, false}) {
        const TaskResult result = RunInBackground(&window, QStringLiteral("work"),
                                                  [&](const TaskProgress &) { return outcome; });
        EXPECT_EQ(result, outcome ? TaskResult::Done : TaskResult::Failed);
    }
}

TEST(BackgroundTask, WindowKeepsHandlingEventsWhileTheWorkRuns)
{
    QWidget window;
    std::atomic<bool> release{false};
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 5)
            release = true;
    });
    timer.start(10);
    const TaskResult result =
        RunInBackground(&window, QStringLiteral("work"), [&](const TaskProgress &progress) {
            // Ends only once the window's own timer has fired several times.
            while (!release) {
                progress(0, 1);
                std::this_thread::sleep_for(1ms);
            }
            return true;
        });
    EXPECT_EQ(result, TaskResult::Done);
    EXPECT_GE(ticks, 5);
}

constexpr int LongWorkSteps = 20000;

// Work of many steps of a millisecond that stops when cancelled; `steps` tells how far it came.
TaskResult runLongWork(QWidget &window, int &steps)
{
    return RunInBackground(&window, QStringLiteral("work"), [&](const TaskProgress &progress) {
        for (steps = 0; steps < LongWorkSteps; ++steps) {
            if (!progress(steps, LongWorkSteps))
                return true;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    });
}

TEST(BackgroundTask, CancelInTheProgressWindowStopsTheWork)
{
    QWidget window;
    window.show();
    // A user pressing キャンセル once the progress window has come up.
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        auto *progress = window.findChild<QProgressDialog *>();
        if (!progress || !progress->isVisible())
            return;
        if (auto *button = progress->findChild<QPushButton *>())
            button->click();
    });
    press.start(20);
    int steps = 0;
    const TaskResult result = runLongWork(window, steps);
    EXPECT_EQ(result, TaskResult::Cancelled);
    EXPECT_LT(steps, LongWorkSteps) << "the work stopped";
}

// A click that arrives at the platform's window, as the user's does, and finds its widget there.
void clickThroughWindow(QWidget *widget)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(widget->window(), widget->rect().center()));
}

// The window behind waits until the work has ended, also before the progress window shows,
// while キャンセル in it answers.
TEST(BackgroundTask, OnlyTheProgressWindowTakesClicksWhileTheWorkRuns)
{
    QWidget window;
    window.resize(300, 200);
    QPushButton behind(QStringLiteral("behind"), &window);
    int clickedBehind = 0;
    QObject::connect(&behind, &QPushButton::clicked, [&] { ++clickedBehind; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    bool triedBehind = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!triedBehind) {
            clickThroughWindow(&behind);
            triedBehind = true;
            return;
        }
        auto *progress = window.findChild<QProgressDialog *>();
        if (progress && progress->isVisible())
            clickThroughWindow(progress->findChild<QPushButton *>());
    });
    user.start(20);
    const TaskResult result =
        RunInBackground(&window, QStringLiteral("work"), [&](const TaskProgress &progress) {
            for (int step = 0; step < 20000; ++step) {
                if (!progress(step, 20000))
                    return true;
                std::this_thread::sleep_for(1ms);
            }
            return true;
        });
    EXPECT_TRUE(triedBehind);
    EXPECT_EQ(result, TaskResult::Cancelled);
    EXPECT_EQ(clickedBehind, 0);
    clickThroughWindow(&behind);
    EXPECT_EQ(clickedBehind, 1) << "the window takes clicks again";
}

// Long work leaves the window alive: timers run, input waits, a progress window says why.
TEST(BackgroundTask, WorkThatCannotStopKeepsTheEventLoopGoingHoldsInputAndShowsProgress)
{
    QWidget window;
    window.show();
    int keys = 0;
    struct KeyCounter : QObject
    {
        int &count;
        explicit KeyCounter(int &c)
            : count(c)
        {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::KeyPress;
            return false;
        }
    } counter(keys);
    window.installEventFilter(&counter);
    bool progressShown = false;
    bool offersCancel = false;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QProgressDialog *>(top) && top->isVisible()) {
                progressShown = true;
                offersCancel = offersCancel || top->findChild<QPushButton *>() != nullptr;
            }
        }
        if (const QCursor *shown = QApplication::overrideCursor())
            cursor = shown->shape();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&window, &key);
    });
    ticker.start(50);
    const TaskResult result =
        RunInBackground(&window, {.Label = QStringLiteral("待っています"), .CanCancel = false},
                        [](const TaskProgress &) {
                            std::this_thread::sleep_for(900ms);
                            return true;
                        });
    EXPECT_EQ(result, TaskResult::Done);
    EXPECT_GT(ticks, 3);
    EXPECT_TRUE(progressShown);
    EXPECT_FALSE(offersCancel);
    EXPECT_EQ(cursor, Qt::WaitCursor);
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BackgroundTask, PassesTheWorksFailureOn)
{
    for (const bool canCancel : {true, false}) {
        EXPECT_THROW(RunInBackground(nullptr, {.CanCancel = canCancel},
                                     [](const TaskProgress &) -> bool { throw std::bad_alloc(); }),
                     std::bad_alloc);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// What the work has done so far is told in the window's own words.
TEST(BackgroundTask, ProgressWindowTellsTheStepsInTheCallersWords)
{
    QWidget window;
    window.show();
    std::atomic<bool> told{false};
    QString title;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *progress = window.findChild<QProgressDialog *>();
        if (!progress || !progress->isVisible())
            return;
        title = progress->windowTitle();
        told = progress->labelText() == QStringLiteral("10 のうち 3");
    });
    look.start(20);
    const TaskWindow words{.Label = QStringLiteral("始めます"),
                           .Title = QStringLiteral("作っています"),
                           .Describe = [](int done, int total) {
                               return QStringLiteral("%1 のうち %2").arg(total).arg(done);
                           }};
    RunInBackground(&window, words, [&](const TaskProgress &progress) {
        progress(3, 10);
        while (!told)
            std::this_thread::sleep_for(1ms);
        return true;
    });
    EXPECT_EQ(title, QStringLiteral("作っています"));
}

// Without a window manager nothing gives the focus back when the progress window goes: the wait
// does, to the window and widget that had it.
TEST(BackgroundTask, WindowHasTheFocusAgainAfterTheProgressWindow)
{
    QWidget window;
    auto *field = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    // The work goes on until the progress window has taken the focus.
    std::atomic<bool> progressShown{false};
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const auto *progress = window.findChild<QProgressDialog *>();
        if (progress && progress->isVisible() &&
            QGuiApplication::focusWindow() == progress->windowHandle())
            progressShown = true;
    });
    look.start(20);
    RunInBackground(&window, QStringLiteral("work"), [&](const TaskProgress &progress) {
        for (int step = 0; step < 5000 && !progressShown; ++step) {
            progress(step, 5000);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    });
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }));
    EXPECT_EQ(QApplication::focusWidget(), field);
}

// A window that counts how often it was closed.
class CClosingWindow : public QWidget
{
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        event->accept();
    }
};

// The close box as the window system reports it: at the platform's window, spontaneous.
void pressCloseBox(QWidget &window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(window.windowHandle(), &close);
}

// Closing the window that waits stops the work as キャンセル would; the window closes once the
// wait is over, not in the middle of it.
TEST(BackgroundTask, ClosingTheWindowCancelsTheWorkAndClosesItAfterwards)
{
    CClosingWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    bool modalWhileShown = true;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        const auto *progress = window.findChild<QProgressDialog *>();
        if (!progress || !progress->isVisible())
            return;
        user.stop();
        // A modal progress window would have the platform drop the close of the window behind.
        modalWhileShown = QGuiApplication::modalWindow() != nullptr;
        pressCloseBox(window);
    });
    user.start(20);
    int steps = 0;
    const TaskResult result = runLongWork(window, steps);
    EXPECT_FALSE(modalWhileShown);
    EXPECT_EQ(result, TaskResult::Cancelled);
    EXPECT_LT(steps, LongWorkSteps);
    EXPECT_TRUE(window.isVisible()) << "not closed while the work ran";
    EXPECT_EQ(window.closes, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    EXPECT_EQ(window.closes, 1);
}

TEST(BackgroundTask, WorkThatCannotStopEndsBeforeTheWindowCloses)
{
    CClosingWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTimer::singleShot(50, &window, [&] { pressCloseBox(window); });
    int steps = 0;
    const TaskResult result =
        RunInBackground(&window, {.Label = QStringLiteral("work"), .CanCancel = false},
                        [&](const TaskProgress &progress) {
                            for (steps = 0; steps < 300; ++steps) {
                                progress(steps, 300);
                                std::this_thread::sleep_for(1ms);
                            }
                            return true;
                        });
    EXPECT_EQ(result, TaskResult::Done);
    EXPECT_EQ(steps, 300);
    EXPECT_EQ(window.closes, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    EXPECT_EQ(window.closes, 1);
}

} // namespace
