#pragma once

#include "toolkit/colorref.h"

#include <QWidget>

#include <functional>

// The plain panel that covers a paused board: nothing of the board shows through it. A click on
// it asks for the pause to end.
class CPausePanel : public QWidget
{
    Q_OBJECT

public:
    explicit CPausePanel(std::function<void()> resume, QWidget *parent = nullptr);

    static QString PausedText(); // "一時停止中" in the interface language

    // The board's background colour, which the panel is painted in.
    void SetBackground(COLORREF color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    std::function<void()> Resume;
    COLORREF Background = 0xFFFFFF;
};
