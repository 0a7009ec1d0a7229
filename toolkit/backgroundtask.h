#pragma once

#include <QString>

#include <functional>

class QWidget;

// Reports how far the work has come (steps done of all steps); false means the user cancelled and
// the work should stop.
using TaskProgress = std::function<bool(int done, int total)>;

enum class TaskResult
{
    Done,      // the work returned true
    Failed,    // the work returned false without being cancelled
    Cancelled, // the user pressed キャンセル
};

// The progress window of the work: what it says, and whether the work can be stopped.
struct TaskWindow
{
    QString Label = {};
    // The window's title; the program's name when empty.
    QString Title = {};
    // Offers ｷｬﾝｾﾙ. Work that cannot stop shows none, and the mouse shows the wait cursor
    // instead of the busy one.
    bool CanCancel = true;
    // The label for the progress reported so far, asked on the window's thread as the work goes
    // on; the label stays as it is without one.
    std::function<QString(int done, int total)> Describe = {};
};

// The one way to run work that the user waits for: on a worker thread, while the windows keep
// painting. A progress window appears once the work takes more than a moment. Until the work
// ends, input goes only to the progress window (before it has appeared, nowhere) and the mouse
// shows that the program is busy. Closing the parent's window (its close box, or its exit key)
// stops the work as キャンセル does, and the window closes once the command that waited has
// ended; work that cannot stop is waited for first. The work must not touch widgets; what it
// throws is thrown again here.
TaskResult RunInBackground(QWidget *parent, const TaskWindow &window,
                           const std::function<bool(const TaskProgress &)> &work);
TaskResult RunInBackground(QWidget *parent, const QString &label,
                           const std::function<bool(const TaskProgress &)> &work);
