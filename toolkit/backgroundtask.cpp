#include "toolkit/backgroundtask.h"

#include "toolkit/heldinput.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <exception>
#include <memory>

namespace {

constexpr int ShowAfter = 400;    // milliseconds before the progress window appears
constexpr int PollInterval = 50;  // milliseconds between progress updates
constexpr int WorkerKept = 60000; // milliseconds an idle worker thread waits for the next work

// Holds back what the user types or clicks anywhere but in the progress window, also before it
// has appeared, so that no command starts in the middle of the work; キャンセル still answers.
class CInputOutside : public QObject
{
public:
    explicit CInputOutside(const QWidget *window)
        : Window(window)
    {
        qApp->installEventFilter(this);
    }
    ~CInputOutside() override { qApp->removeEventFilter(this); }
    CInputOutside(const CInputOutside &) = delete;
    CInputOutside &operator=(const CInputOutside &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The platform's window passes what it gets on to its widgets, judged here in turn.
        if (watched->isWindowType())
            return false;
        return IsHeldDuringWork(*event) && !isInside(watched);
    }

private:
    bool isInside(const QObject *object) const
    {
        for (; object; object = object->parent()) {
            if (object == Window)
                return true;
        }
        return false;
    }

    const QWidget *Window;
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
    progress->setWindowModality(Qt::WindowModal);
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
    const auto state = std::make_shared<TaskState>();
    QProgressBar *bar = nullptr;
    const std::unique_ptr<QProgressDialog> progress = progressWindow(parent, window, bar);
    if (window.CanCancel)
        QObject::connect(progress.get(), &QProgressDialog::canceled,
                         [&] { state->Cancelled = true; });
    const CInputOutside hold(progress.get());
    const CWaitCursor cursor(window.CanCancel);

    QEventLoop loop;
    QTimer poll;
    poll.setInterval(PollInterval);
    QObject::connect(&poll, &QTimer::timeout, [&] {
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
