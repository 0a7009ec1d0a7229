#include "toolkit/backgroundtask.h"

#include "toolkit/commandtables.h"
#include "toolkit/focusreturn.h"
#include "toolkit/framewnd.h"
#include "toolkit/heldinput.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace {

constexpr int ShowAfter = 400;    // milliseconds before the progress window appears
constexpr int PollInterval = 50;  // milliseconds between progress updates
constexpr int WorkerKept = 60000; // milliseconds an idle worker thread waits for the next work

// How many waits are running, one inside another.
int waitsRunning = 0;

class CWaitRunning
{
public:
    CWaitRunning() { ++waitsRunning; }
    ~CWaitRunning() { --waitsRunning; }
    CWaitRunning(const CWaitRunning &) = delete;
    CWaitRunning &operator=(const CWaitRunning &) = delete;
};

// A window whose close was asked during a wait closes once the command that waited has ended:
// no wait and no dialog is left, so that its own questions (keep what was made? save?) come in
// turn.
void closeOnceIdle(const QPointer<QWidget> &window)
{
    constexpr int Retry = 50; // milliseconds
    QTimer::singleShot(0, qApp, [window] {
        if (!window)
            return;
        if (waitsRunning > 0 || QApplication::activeModalWidget()) {
            QTimer::singleShot(Retry, qApp, [window] { closeOnceIdle(window); });
            return;
        }
        window->close();
    });
}

// Holds back what the user types or clicks anywhere but in the progress window, also before it
// has appeared, so that no command starts in the middle of the work; キャンセル still answers.
// A window the user closes (its close box, or the quit key) is remembered instead and closes
// when the wait is over; closing the window that waits ends the work as キャンセル does.
class CInputOutside : public QObject
{
public:
    CInputOutside(const QWidget *progress, QWidget *owner, std::function<void()> cancel)
        : Progress(progress)
        , Owner(owner)
        , Cancel(std::move(cancel))
    {
        qApp->installEventFilter(this);
    }
    ~CInputOutside() override
    {
        qApp->removeEventFilter(this);
        for (const QPointer<QWidget> &window : Closing)
            closeOnceIdle(window);
    }
    CInputOutside(const CInputOutside &) = delete;
    CInputOutside &operator=(const CInputOutside &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The platform's window passes what it gets on to its widgets, judged here in turn.
        if (watched->isWindowType())
            return false;
        if (QWidget *window = closeAsked(watched, *event)) {
            if (!Closing.contains(window))
                Closing.append(window);
            if (window == Owner)
                Cancel();
            // Not now: a close event that nobody refused would hide the window at once.
            event->ignore();
            return true;
        }
        return IsHeldDuringWork(*event) && !isInside(watched);
    }

private:
    QWidget *closeAsked(QObject *watched, const QEvent &event) const
    {
        if (event.type() == QEvent::KeyPress && isQuitKey(static_cast<const QKeyEvent &>(event)))
            return Owner;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event.type() == QEvent::Close && event.spontaneous() && widget && widget->isWindow() &&
            !isInside(widget))
            return widget;
        return nullptr;
    }

    // The key of the owner's exit command, or the platform's quit key.
    bool isQuitKey(const QKeyEvent &key) const
    {
        const auto *frame = qobject_cast<const CFrameWnd *>(Owner);
        return (frame && frame->TranslateAccelerator(key) == ID_APP_EXIT) ||
               key.matches(QKeySequence::Quit);
    }

    bool isInside(const QObject *object) const
    {
        for (; object; object = object->parent()) {
            if (object == Progress)
                return true;
        }
        return false;
    }

    const QWidget *Progress;
    QWidget *Owner;
    std::function<void()> Cancel;
    QList<QPointer<QWidget>> Closing;
};

// The busy cursor while the work runs, taken back however the wait ends.
class CWaitCursor
{
public:
    explicit CWaitCursor(bool canCancel)
    {
        // A progress window that takes a click wants the pointer that says it may be clicked.
        QApplication::setOverrideCursor(canCancel ? Qt::BusyCursor : Qt::WaitCursor);
    }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor &) = delete;
    CWaitCursor &operator=(const CWaitCursor &) = delete;
};

// Worker threads stay for a while: a thread made anew for every task gets memory that the system
// has to hand out afresh, which makes reading a large collection markedly slower. They end with
// the application.
QThreadPool &workers()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(qApp);
        pool->setExpiryTimeout(WorkerKept);
    }
    return *pool;
}

// What the worker and the window share; the worker may still hold it for a moment after the
// window has gone on.
struct TaskState
{
    std::atomic<bool> Cancelled{false};
    std::atomic<int> Done{0};
    std::atomic<int> Total{0};
    bool Result = false;
    std::exception_ptr Failure;
};

// The bar is the window's own, so that updating it never runs the events of a modal dialog's
// setValue from inside a poll.
std::unique_ptr<QProgressDialog> progressWindow(QWidget *parent, const TaskWindow &window,
                                                QProgressBar *&bar)
{
    auto progress = std::make_unique<QProgressDialog>(parent);
    bar = new QProgressBar(progress.get());
    bar->setRange(0, 0);
    progress->setBar(bar);
    progress->setLabelText(window.Label);
    progress->setWindowTitle(window.Title.isEmpty() ? QApplication::applicationDisplayName()
                                                    : window.Title);
    if (window.CanCancel)
        progress->setCancelButtonText(QCoreApplication::translate("RunInBackground", "ｷｬﾝｾﾙ"));
    else
        progress->setCancelButton(nullptr);
    // Not modal: the platform would drop a close asked of the window behind, which must end the
    // work; holding the input keeps the window behind waiting as well.
    progress->setWindowModality(Qt::NonModal);
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setMinimumDuration(ShowAfter);
    progress->setValue(0); // starts the delay
    return progress;
}

} // namespace

TaskResult RunInBackground(QWidget *parent, const TaskWindow &window,
                           const std::function<bool(const TaskProgress &)> &work)
{
    // Outlives the progress window.
    const CFocusReturn focus(parent);
    const auto state = std::make_shared<TaskState>();
    QProgressBar *bar = nullptr;
    const std::unique_ptr<QProgressDialog> progress = progressWindow(parent, window, bar);
    if (window.CanCancel)
        QObject::connect(progress.get(), &QProgressDialog::canceled,
                         [&] { state->Cancelled = true; });
    const CWaitRunning running;
    const CInputOutside hold(progress.get(), parent ? parent->window() : nullptr, [&] {
        if (window.CanCancel)
            state->Cancelled = true;
    });
    const CWaitCursor cursor(window.CanCancel);

    QEventLoop loop;
    QTimer poll;
    poll.setInterval(PollInterval);
    bool focused = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The window shows itself after its delay and takes the focus, as a modal one would, so
        // that Escape cancels also without a window manager.
        if (!focused && progress->isVisible()) {
            progress->activateWindow();
            focused = true;
        }
        const int total = state->Total;
        const int done = state->Done;
        bar->setRange(0, total);
        bar->setValue(done);
        if (window.Describe)
            progress->setLabelText(window.Describe(done, total));
    });
    poll.start();

    // The work and the loop outlive the worker's use of them: the loop ends only on its signal.
    workers().start([state, &work, &loop] {
        try {
            state->Result = work([&state](int stepsDone, int steps) {
                state->Done = stepsDone;
                state->Total = steps;
                return !state->Cancelled;
            });
        } catch (...) {
            state->Failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    if (state->Failure)
        std::rethrow_exception(state->Failure);
    if (state->Cancelled)
        return TaskResult::Cancelled;
    return state->Result ? TaskResult::Done : TaskResult::Failed;
}

TaskResult RunInBackground(QWidget *parent, const QString &label,
                           const std::function<bool(const TaskProgress &)> &work)
{
    return RunInBackground(parent, TaskWindow{label}, work);
}
