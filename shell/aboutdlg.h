#pragma once

#include "toolkit/dialog.h"

// The about box: the program icon at the top left, the program's name and a few lines.
class CAboutDlg : public CDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget *parent = nullptr);
};
