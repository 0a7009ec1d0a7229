#pragma once

#include <QString>

#include <functional>

class QWidget;

// Runs work that the user must wait for (a key derivation, say) on a worker thread and returns
// once it is done. Meanwhile the windows keep painting, the mouse shows the busy cursor, input
// to the windows is held back, and past half a second a small progress window with the text
// says what is happening. The work must not touch any widget.
void RunWhileBusy(QWidget *parent, const QString &text, const std::function<void()> &work);
