#pragma once

#include <QPointer>
#include <QWidget>

// Held while a modal window is up: when it has gone, the window that had the keyboard focus gets
// it back, with the widget that had it. A window manager does that on its own; without one the
// focus would go nowhere, and the keys of the menus with it.
class CFocusReturn
{
public:
    // The active window, or else the window of `parent`, gets the focus back.
    explicit CFocusReturn(QWidget *parent);
    ~CFocusReturn();
    CFocusReturn(const CFocusReturn &) = delete;
    CFocusReturn &operator=(const CFocusReturn &) = delete;

private:
    QPointer<QWidget> Window;
    QPointer<QWidget> Focus;
};
