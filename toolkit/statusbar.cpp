#include "toolkit/statusbar.h"

#include "toolkit/cmdtarget.h"

#include <QLabel>

CStatusBar::CStatusBar(QWidget *parent)
    : QStatusBar(parent)
{}

void CStatusBar::SetPanes(std::span<const PaneSpec> panes)
{
    for (QLabel *pane : Panes) {
        removeWidget(pane);
        delete pane;
    }
    Panes.clear();
    for (const PaneSpec &spec : panes) {
        auto *pane = new QLabel(this);
        pane->setTextFormat(Qt::PlainText);
        pane->setObjectName(QStringLiteral("pane%1").arg(Panes.size()));
        pane->setFrameStyle(spec.Border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        if (spec.Stretch)
            pane->setMinimumWidth(spec.Width);
        else
            pane->setFixedWidth(spec.Width);
        addWidget(pane, spec.Stretch ? 1 : 0);
        Panes.push_back(pane);
    }
    ShowPrompt({});
}

QLabel *CStatusBar::Pane(int index) const
{
    return index >= 0 && index < PaneCount() ? Panes[size_t(index)] : nullptr;
}

void CStatusBar::SetPaneText(int index, const QString &text)
{
    if (QLabel *pane = Pane(index))
        pane->setText(text);
}

QString CStatusBar::PaneText(int index) const
{
    const QLabel *pane = Pane(index);
    return pane ? pane->text() : QString();
}

void CStatusBar::SetIndicator(int index, int command, const QString &text)
{
    Indicators.push_back({index, command, text});
}

void CStatusBar::UpdateIndicators(CCmdTarget &owner)
{
    for (const Indicator &indicator : Indicators) {
        const bool on = owner.QueryCommand(indicator.Command).IsChecked();
        const QString text = on ? indicator.Text : QString();
        if (PaneText(indicator.Pane) != text)
            SetPaneText(indicator.Pane, text);
    }
}

void CStatusBar::SetIdleText(const QString &text)
{
    IdleMessage = text;
    ShowPrompt({});
}

void CStatusBar::ShowPrompt(const QString &prompt)
{
    SetPaneText(0, prompt.isEmpty() ? IdleMessage : prompt);
}
