#pragma once

#include <QDockWidget>
#include <QString>

class QLabel;
class QScrollArea;

// The pane that shows a hint whole: the step's name and rating, then what it does and why. Under
// the board it is as high as a few lines, beside it as wide as a short line, whatever the text,
// so that showing it never resizes the window; a longer text scrolls.
class CHintPane : public QDockWidget
{
    Q_OBJECT

public:
    enum class Side
    {
        Below,
        Beside,
    };
    static constexpr int VisibleLines = 4;    // below the board
    static constexpr int VisibleColumns = 14; // beside it, in characters of the Japanese text

    explicit CHintPane(QWidget *parent = nullptr);

    // A step's heading (empty for a message alone) and its explanation; shows the pane.
    void ShowHint(const QString &heading, const QString &text);
    // Hides the pane and forgets its text.
    void Clear();
    QString Heading() const { return HeadingText; }
    QString Text() const { return BodyText; }

    // The room the pane takes from the board: its height below, its width beside.
    int Depth(Side side) const;
    Side GetSide() const { return Placed; }
    // Fixes the pane's height below the board or its width beside it.
    void SetSide(Side side);

protected:
    void changeEvent(QEvent *event) override;

private:
    void FixSize();

    QScrollArea *Scroller;
    QLabel *Label;
    QString HeadingText;
    QString BodyText;
    Side Placed = Side::Below;
};
