#include "toolkit/busywait.h"

#include "toolkit/heldinput.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>

#include <exception>
#include <thread>

namespace {

constexpr int ProgressDelay = 500; // milliseconds before the progress window shows

// Holds back what the user types or clicks while the work runs, so that no command starts in the
// middle of the one that waits; painting and timers go on.
class CInputHold : public QObject
{
public:
    CInputHold() { qApp->installEventFilter(this); }
    ~CInputHold() override { qApp->removeEventFilter(this); }
    CInputHold(const CInputHold &) = delete;
    CInputHold &operator=(const CInputHold &) = delete;

protected:
    bool eventFilter(QObject *, QEvent *event) override { return IsHeldDuringWork(*event); }
};

} // namespace

void RunWhileBusy(QWidget *parent, const QString &text, const std::function<void()> &work)
{
    const CInputHold hold;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QProgressDialog progress(text, QString(), 0, 0, parent);
    progress.setWindowTitle(QApplication::applicationDisplayName());
    progress.setCancelButton(nullptr);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(ProgressDelay);
    progress.setValue(0); // starts the delay; the range of none shows a busy bar

    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    QApplication::restoreOverrideCursor();
    if (failure)
        std::rethrow_exception(failure);
}
