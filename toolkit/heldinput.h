#pragma once

class QEvent;

// What the user types or clicks: held back while work runs that the user waits for, so that no
// command starts in the middle of it.
bool IsHeldDuringWork(const QEvent &event);
