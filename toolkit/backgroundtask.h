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

// Runs `work` on a worker thread while the window keeps painting; a progress window with
// キャンセル appears once the work takes more than a moment. Until the work ends, input goes
// only to the progress window and the mouse shows that the program is busy. The work must not
// touch widgets; what it throws is thrown again here.
TaskResult RunInBackground(QWidget *parent, const QString &label,
                           const std::function<bool(const TaskProgress &)> &work);
