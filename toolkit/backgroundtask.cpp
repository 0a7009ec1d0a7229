#include "toolkit/backgroundtask.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

constexpr int ShowAfter = 400;   // milliseconds before the progress window appears
constexpr int PollInterval = 50; // milliseconds between progress updates

} // namespace

TaskResult RunInBackground(QWidget *parent, const QString &label,
                           const std::function<bool(const TaskProgress &)> &work)
{
    std::atomic<bool> cancelled{false};
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    bool result = false;

    QProgressDialog progress(label, QStringLiteral("ｷｬﾝｾﾙ"), 0, 0, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(ShowAfter);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QObject::connect(&progress, &QProgressDialog::canceled, [&] { cancelled = true; });

    QEventLoop loop;
    QTimer poll;
    poll.setInterval(PollInterval);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (progress.wasCanceled())
            cancelled = true;
        progress.setMaximum(total);
        progress.setValue(done);
    });
    poll.start();

    std::thread worker([&] {
        result = work([&](int stepsDone, int steps) {
            done = stepsDone;
            total = steps;
            return !cancelled;
        });
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    if (cancelled)
        return TaskResult::Cancelled;
    return result ? TaskResult::Done : TaskResult::Failed;
}
