#include "shell/hintpane.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

CHintPane::CHintPane(QWidget *parent)
    : QDockWidget(parent)
    , Scroller(new QScrollArea(this))
    , Label(new QLabel(Scroller))
{
    setObjectName(QStringLiteral("HintPane"));
    setWindowTitle(tr("ヒント"));
    // A part of the window, not a panel to move or close: it goes when the hint does.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setTitleBarWidget(new QWidget(this));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);

    Label->setObjectName(QStringLiteral("HintText"));
    Label->setTextFormat(Qt::RichText);
    Label->setWordWrap(true);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Label->setAccessibleName(windowTitle());
    Label->setMargin(Label->fontMetrics().averageCharWidth());
    Scroller->setWidget(Label);
    Scroller->setWidgetResizable(true);
    Scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scroller->setFrameShape(QFrame::StyledPanel);
    setWidget(Scroller);
    FixSize();
    hide();
}

void CHintPane::ShowHint(const QString &heading, const QString &text)
{
    HeadingText = heading;
    BodyText = text;
    QString html;
    if (!heading.isEmpty())
        html = QStringLiteral("<b>%1</b><br>").arg(heading.toHtmlEscaped());
    html += text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    Label->setText(html);
    Scroller->verticalScrollBar()->setValue(0);
    show();
}

void CHintPane::Clear()
{
    hide();
    HeadingText.clear();
    BodyText.clear();
    Label->clear();
}

void CHintPane::changeEvent(QEvent *event)
{
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FixSize();
}

int CHintPane::Depth(Side side) const
{
    const int frame = 2 * Scroller->frameWidth();
    const QMargins margins = Label->contentsMargins();
    const QFontMetrics metrics = Label->fontMetrics();
    if (side == Side::Below)
        return VisibleLines * metrics.lineSpacing() + frame + margins.top() + margins.bottom() +
               2 * Label->margin();
    return VisibleColumns * metrics.horizontalAdvance(QChar(u'あ')) + frame + margins.left() +
           margins.right() + 2 * Label->margin() +
           Scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void CHintPane::SetSide(Side side)
{
    Placed = side;
    FixSize();
}

void CHintPane::FixSize()
{
    if (Placed == Side::Below) {
        Scroller->setMinimumWidth(0);
        Scroller->setMaximumWidth(QWIDGETSIZE_MAX);
        Scroller->setFixedHeight(Depth(Side::Below));
    } else {
        Scroller->setMinimumHeight(0);
        Scroller->setMaximumHeight(QWIDGETSIZE_MAX);
        Scroller->setFixedWidth(Depth(Side::Beside));
    }
}
