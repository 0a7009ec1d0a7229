#pragma once

#include "toolkit/cmdtarget.h"

#include <QWidget>

class CFrameWnd;

// A child window that takes commands: its frame window offers them (and their enabling queries)
// to it first, through OnCmdMsg.
class CWnd : public QWidget, public CCmdTarget
{
    Q_OBJECT

public:
    explicit CWnd(QWidget *parent = nullptr);

    // The frame window this window lives in, which owns its popup menus; null when there is none.
    CFrameWnd *GetParentFrame() const;
};
