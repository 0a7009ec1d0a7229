#include "board/linklayer.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The line stops short of the digits it joins, by this share of the smaller side of a place.
constexpr qreal DigitClearance = 0.45;
// A link drawn over another bows aside, its middle this many places off the straight line.
constexpr qreal BowPlaces = 0.9;

// A link from the edge of the first digit to the tip of the arrow: straight, or bowed through
// its control point where it would cover another link.
struct LinkLine
{
    QPointF Start;
    QPointF End;
    QPointF Control;
    bool Bowed = false;
    qreal Arrow = 0; // length of the arrowhead

    QPointF Middle() const
    {
        return Bowed ? 0.25 * Start + 0.5 * Control + 0.25 * End : (Start + End) / 2;
    }
    // The way the line runs into its end, for the arrowhead.
    QPointF EndDirection() const
    {
        const QLineF last(Bowed ? Control : Start, End);
        const qreal length = last.length();
        return length > 0 ? (End - last.p1()) / length : QPointF();
    }
};

// From candidate to candidate, leaving the digits readable; links within one cell are short, and
// keep at least a third of their length.
LinkLine lineBetween(const QRectF &from, const QRectF &to, const LinkPen &pen)
{
    const QLineF centres(from.center(), to.center());
    const qreal length = centres.length();
    const qreal clearance =
        std::min(DigitClearance * std::min(from.width(), from.height()), length / 3);
    const qreal arrow = std::max<qreal>(6, 4.5 * pen.Width);
    LinkLine result{centres.p1(), centres.p2(), centres.center(), false,
                    std::min(arrow, length / 3)};
    if (length <= 0)
        return result;
    const QPointF unit = (centres.p2() - centres.p1()) / length;
    result.Start = centres.p1() + unit * clearance;
    result.End = centres.p2() - unit * clearance;
    return result;
}

// Whether two straight links lie on one line and share a stretch of it, as when a chain goes
// down a column with one digit and back up with another of the same place.
bool covers(const LinkLine &a, const LinkLine &b)
{
    const QLineF line(a.Start, a.End);
    const qreal length = line.length();
    if (length <= 0 || a.Bowed)
        return false;
    const QPointF unit = (a.End - a.Start) / length;
    const auto across = [&](QPointF p) {
        const QPointF d = p - a.Start;
        return std::abs(d.x() * unit.y() - d.y() * unit.x());
    };
    const auto along = [&](QPointF p) { return QPointF::dotProduct(p - a.Start, unit); };
    constexpr qreal Tolerance = 1.5;
    if (across(b.Start) > Tolerance || across(b.End) > Tolerance)
        return false;
    const qreal low = std::max<qreal>(0, std::min(along(b.Start), along(b.End)));
    const qreal high = std::min(length, std::max(along(b.Start), along(b.End)));
    return high - low > Tolerance;
}

// Bows the link to the left of its way, so that links over one line in opposite directions
// part to both sides.
void bowAside(LinkLine &link, qreal place)
{
    const QLineF chord(link.Start, link.End);
    const qreal length = chord.length();
    if (length <= 0)
        return;
    const QPointF unit = (link.End - link.Start) / length;
    const QPointF left(unit.y(), -unit.x());
    // The middle of the curve lies half as far off the chord as its control point.
    const qreal offset = std::min(2 * BowPlaces * place, length / 2);
    link.Control = chord.center() + left * offset;
    link.Bowed = true;
}

QPen linePen(const LinkPen &pen, LinkKind kind)
{
    QPen line(toQColor(pen.Color), pen.Width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (kind == LinkKind::Weak) {
        // In whole pixels whatever the width, so that thin dashes still show their gaps.
        const qreal dash = std::max<qreal>(4, 3 * pen.Width);
        const qreal gap = std::max<qreal>(3, 2 * pen.Width);
        line.setDashPattern({dash / pen.Width, gap / pen.Width});
    }
    return line;
}

void drawArrow(QPainter &painter, const LinkLine &link, const LinkPen &pen, LinkKind kind)
{
    const QPointF unit = link.EndDirection();
    if (unit.isNull())
        return;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = link.End - unit * link.Arrow;
    // The shaft ends inside the head, so that its end never shows beside the tip.
    const QPointF shaftEnd = link.End - unit * (link.Arrow * 0.6);
    QPainterPath shaft(link.Start);
    if (link.Bowed)
        shaft.quadTo(link.Control, shaftEnd);
    else
        shaft.lineTo(shaftEnd);
    painter.setPen(linePen(pen, kind));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shaft);
    QPainterPath head;
    head.moveTo(link.End);
    head.lineTo(base + normal * (link.Arrow * 0.5));
    head.lineTo(base - normal * (link.Arrow * 0.5));
    head.closeSubpath();
    painter.fillPath(head, toQColor(pen.Color));
}

void drawLabel(QPainter &painter, QPointF centre, int number, const LinkPen &pen)
{
    const QString text = QString::number(number);
    const QFontMetricsF metrics(pen.LabelFont);
    const qreal height = metrics.height();
    const qreal width = std::max(height, metrics.horizontalAdvance(text) + height / 2);
    const QRectF label(centre.x() - width / 2, centre.y() - height / 2, width, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(pen.Color));
    painter.drawRoundedRect(label, height / 2, height / 2);
    painter.setFont(pen.LabelFont);
    painter.setPen(toQColor(pen.LabelText));
    painter.drawText(label, Qt::AlignCenter, text);
}

} // namespace

QImage DrawLinkLayer(QSize size, const std::vector<StepLink> &links, const CandidatePlace &place,
                     const LinkPen &pen)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<LinkLine> lines;
    lines.reserve(links.size());
    for (const StepLink &link : links) {
        const QRectF from = place(link.From);
        LinkLine line = lineBetween(from, place(link.To), pen);
        if (std::any_of(lines.begin(), lines.end(),
                        [&](const LinkLine &drawn) { return covers(drawn, line); }))
            bowAside(line, std::min(from.width(), from.height()));
        lines.push_back(line);
        drawArrow(painter, line, pen, link.Kind);
    }
    // The numbers go over every line, so that no line crosses one.
    std::map<int, int> counted; // links counted so far by branch
    for (std::size_t i = 0; i < links.size(); ++i)
        drawLabel(painter, lines[i].Middle(), ++counted[links[i].Branch], pen);
    return layer;
}
