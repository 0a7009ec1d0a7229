#include "toolkit/focusreturn.h"

#include <QApplication>
#include <QWindow>

CFocusReturn::CFocusReturn(QWidget *parent)
    : Window(QApplication::activeWindow())
{
    if (!Window && parent)
        Window = parent->window();
    if (Window)
        Focus = Window->focusWidget();
}

CFocusReturn::~CFocusReturn()
{
    if (!Window || !Window->isVisible())
        return;
    if (Focus && Focus->window() == Window && Focus->isVisible())
        Focus->setFocus(Qt::ActiveWindowFocusReason);
    // Asked of the platform even when Qt counts the window active already: the platform's word
    // that the hidden modal window lost the focus may still be on its way.
    if (QWindow *const handle = Window->windowHandle())
        handle->requestActivate();
}
