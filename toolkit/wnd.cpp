#include "toolkit/wnd.h"

#include "toolkit/framewnd.h"

CWnd::CWnd(QWidget *parent)
    : QWidget(parent)
{}

CFrameWnd *CWnd::GetParentFrame() const
{
    return qobject_cast<CFrameWnd *>(window());
}
