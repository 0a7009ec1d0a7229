#include "board/pausepanel.h"

#include "toolkit/colorref.h"
#include "toolkit/fonts.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// The panel's text stands out from the background whatever colours the player chose.
QColor textColorOn(const QColor &background)
{
    return background.lightness() > 128 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

QString CPausePanel::PausedText()
{
    return tr("一時停止中");
}

CPausePanel::CPausePanel(std::function<void()> resume, QWidget *parent)
    : QWidget(parent)
    , Resume(std::move(resume))
{
    setObjectName(QStringLiteral("PausePanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(PausedText());
    setCursor(Qt::PointingHandCursor);
}

void CPausePanel::SetBackground(COLORREF color)
{
    Background = color;
    update();
}

void CPausePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor background = toQColor(Background);
    painter.fillRect(rect(), background);
    painter.setPen(textColorOn(background));
    const int side = std::min(width(), height());
    QFont large = CreateFont(std::max(side / 9, 12), 700, QStringLiteral("ＭＳ ゴシック"));
    painter.setFont(large);
    const int lineHeight = painter.fontMetrics().height();
    const QRect upper(0, height() / 2 - lineHeight, width(), lineHeight);
    painter.drawText(upper, Qt::AlignCenter, PausedText());
    painter.setFont(CreateFont(std::max(side / 24, 10), 400, QStringLiteral("ＭＳ ゴシック")));
    painter.drawText(QRect(0, upper.bottom() + lineHeight / 2, width(), lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop, tr("クリックすると再開します"));
}

void CPausePanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && Resume)
        Resume();
}

void CPausePanel::contextMenuEvent(QContextMenuEvent *event)
{
    // The board's menus would act on the hidden board.
    event->accept();
}
