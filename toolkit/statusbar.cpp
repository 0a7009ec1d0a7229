#include "toolkit/statusbar.h"

#include "toolkit/cmdtarget.h"

#include <QLabel>

CStatusBar::CStatusBar(QWidget *parent)
    : QStatusBar(parent)
{}

void CStatusBar::SetPanes(std::span<const PaneSpec> panes)
{
    for (QLabel *pane : m_panes) {
        removeWidget(pane);
        delete pane;
    }
    m_panes.clear();
    for (const PaneSpec &spec : panes) {
        auto *pane = new QLabel(this);
        pane->setTextFormat(Qt::PlainText);
        pane->setObjectName(QStringLiteral("pane%1").arg(m_panes.size()));
        pane->setFrameStyle(spec.border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        if (spec.stretch)
            pane->setMinimumWidth(spec.width);
        else
            pane->setFixedWidth(spec.width);
        addWidget(pane, spec.stretch ? 1 : 0);
        m_panes.push_back(pane);
    }
    ShowPrompt({});
}

QLabel *CStatusBar::Pane(int index) const
{
    return index >= 0 && index < PaneCount() ? m_panes[size_t(index)] : nullptr;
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
    m_indicators.push_back({index, command, text});
}

void CStatusBar::UpdateIndicators(CCmdTarget &owner)
{
    for (const Indicator &indicator : m_indicators) {
        const bool on = owner.QueryCommand(indicator.command).IsChecked();
        const QString text = on ? indicator.text : QString();
        if (PaneText(indicator.pane) != text)
            SetPaneText(indicator.pane, text);
    }
}

void CStatusBar::SetIdleText(const QString &text)
{
    m_idleText = text;
    ShowPrompt({});
}

void CStatusBar::ShowPrompt(const QString &prompt)
{
    SetPaneText(0, prompt.isEmpty() ? m_idleText : prompt);
}
