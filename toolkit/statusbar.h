#pragma once

#include <QStatusBar>

#include <span>
#include <vector>

class CCmdTarget;
class QLabel;

struct PaneSpec
{
    int Width;    // pixels; the minimum width of a stretching pane
    bool Stretch; // takes the width the other panes leave
    bool Border;
};

// A status bar of text panes. Pane 0 carries the prompts of the commands pointed at and the idle
// text while nothing is.
class CStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit CStatusBar(QWidget *parent = nullptr);

    void SetPanes(std::span<const PaneSpec> panes);
    int PaneCount() const { return int(Panes.size()); }
    QLabel *Pane(int index) const;
    void SetPaneText(int index, const QString &text);
    QString PaneText(int index) const;

    // A pane that shows text while the rule of command checks the command, as the window
    // system's keyboard indicators do; the frame updates them with its toolbars.
    void SetIndicator(int index, int command, const QString &text);
    void UpdateIndicators(CCmdTarget &owner);

    void SetIdleText(const QString &text);
    QString IdleText() const { return IdleMessage; }
    // The prompt of the command pointed at; empty brings the idle text back.
    void ShowPrompt(const QString &prompt);

private:
    struct Indicator
    {
        int Pane;
        int Command;
        QString Text;
    };

    std::vector<QLabel *> Panes;
    std::vector<Indicator> Indicators;
    QString IdleMessage;
};
