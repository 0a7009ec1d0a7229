#include "toolkit/statusbar.h"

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

void CStatusBar::SetIdleText(const QString &text)
{
    m_idleText = text;
    ShowPrompt({});
}

void CStatusBar::ShowPrompt(const QString &prompt)
{
    SetPaneText(0, prompt.isEmpty() ? m_idleText : prompt);
}
