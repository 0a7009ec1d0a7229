#pragma once

#include <QStatusBar>

#include <span>
#include <vector>

class QLabel;

struct PaneSpec
{
    int width;    // pixels; the minimum width of a stretching pane
    bool stretch; // takes the width the other panes leave
    bool border;
};

// A status bar of text panes. Pane 0 carries the prompts of the commands pointed at and the idle
// text while nothing is.
class CStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit CStatusBar(QWidget *parent = nullptr);

    void SetPanes(std::span<const PaneSpec> panes);
    int PaneCount() const { return int(m_panes.size()); }
    QLabel *Pane(int index) const;
    void SetPaneText(int index, const QString &text);
    QString PaneText(int index) const;

    void SetIdleText(const QString &text);
    QString IdleText() const { return m_idleText; }
    // The prompt of the command pointed at; empty brings the idle text back.
    void ShowPrompt(const QString &prompt);

private:
    std::vector<QLabel *> m_panes;
    QString m_idleText;
};
