#include "board/printdocument.h"

#include "board/boardprint.h"
#include "toolkit/fonts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <utility>

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double PointsPerInch = 72;
// Wider than any printer's unprintable border, so the same layout prints everywhere.
constexpr double MarginMillimetres = 15;
constexpr double SlotGapMillimetres = 8;
constexpr double CaptionGapMillimetres = 1.5;
constexpr double CaptionPoints = 10.5;
constexpr double AnswerCaptionPoints = 8;
constexpr double HeaderPoints = 10;
constexpr double FooterPoints = 8;
constexpr double TitlePoints = 13;

struct Grid
{
    int Columns;
    int Rows;
};

Grid problemGrid(int perPage)
{
    switch (perPage) {
    case 2:
        return {1, 2};
    case 4:
        return {2, 2};
    case 6:
        return {2, 3};
    default:
        return {1, 1};
    }
}

QFont textFont(const QString &face, double points, double dpi, bool bold)
{
    QFont font(face);
    font.setPixelSize(std::max(1, int(points * dpi / PointsPerInch)));
    font.setBold(bold);
    return font;
}

QString printedText(const char *source)
{
    return QCoreApplication::translate("CPrintDocument", source);
}

QString numberText(int number)
{
    //: The caption of a printed board: %1 its number in the collection.
    return printedText(QT_TRANSLATE_NOOP("CPrintDocument", "第%1問")).arg(number);
}

int pagesFor(std::size_t boards, int perPage)
{
    return int((boards + std::size_t(perPage) - 1) / std::size_t(perPage));
}

} // namespace

struct CPrintDocument::PageGeometry
{
    double Dpi = 72;
    double Mm = 1;
    bool Answers = false;
    std::size_t FirstBoard = 0;
    QRectF Header;  // empty unless the page carries the information text
    QRectF Heading; // the answer pages' title
    QRectF Footer;
    std::vector<QRectF> Slots;
};

CPrintDocument::CPrintDocument(PrintJob job)
    : Job_(std::move(job))
    , Face(ResolveFontFace(QStringLiteral("ＭＳ ゴシック")))
{
    // A font without a family cannot be recorded by Qt's print preview.
    if (Face.isEmpty())
        Face = QStringLiteral("monospace");
}

int CPrintDocument::ProblemPageCount() const
{
    return pagesFor(Job_.Boards.size(), Job_.Options.PerPage);
}

int CPrintDocument::AnswerPageCount() const
{
    return Job_.Options.Answers ? pagesFor(Job_.Boards.size(), AnswerColumns * AnswerRows) : 0;
}

CPrintDocument::PageGeometry CPrintDocument::Geometry(int page, const QSizeF &area,
                                                      double dpi) const
{
    PageGeometry geometry;
    geometry.Dpi = dpi;
    geometry.Mm = dpi / MillimetresPerInch;
    const double mm = geometry.Mm;
    geometry.Answers = page >= ProblemPageCount();
    const int perPage = geometry.Answers ? AnswerColumns * AnswerRows : Job_.Options.PerPage;
    const int pageOfKind = geometry.Answers ? page - ProblemPageCount() : page;
    geometry.FirstBoard = std::size_t(pageOfKind) * std::size_t(perPage);

    const double footerHeight = FooterPoints * dpi / PointsPerInch * 1.5;
    geometry.Footer = QRectF(0, area.height() - footerHeight, area.width(), footerHeight);
    QRectF body(0, 0, area.width(), geometry.Footer.top() - 2 * mm);
    if (page == 0 && !Job_.Header.isEmpty()) {
        const QFontMetricsF metrics(textFont(Face, HeaderPoints, dpi, false));
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, body.width(), body.height() / 4),
                                                   Qt::TextWordWrap, Job_.Header);
        geometry.Header = QRectF(0, 0, body.width(), std::min(needed.height(), body.height() / 4));
        body.setTop(geometry.Header.bottom() + SlotGapMillimetres * mm);
    }
    if (geometry.Answers) {
        const double height = TitlePoints * dpi / PointsPerInch * 1.6;
        geometry.Heading = QRectF(0, body.top(), body.width(), height);
        body.setTop(geometry.Heading.bottom() + 2 * mm);
    }

    const Grid grid =
        geometry.Answers ? Grid{AnswerColumns, AnswerRows} : problemGrid(Job_.Options.PerPage);
    const double gap = SlotGapMillimetres * mm;
    const double slotWidth = (body.width() - gap * (grid.Columns - 1)) / grid.Columns;
    const double slotHeight = (body.height() - gap * (grid.Rows - 1)) / grid.Rows;
    const std::size_t count =
        std::min(Job_.Boards.size() - std::min(Job_.Boards.size(), geometry.FirstBoard),
                 std::size_t(perPage));
    for (std::size_t i = 0; i < count; ++i) {
        const int row = int(i) / grid.Columns;
        const int column = int(i) % grid.Columns;
        geometry.Slots.emplace_back(body.left() + column * (slotWidth + gap),
                                    body.top() + row * (slotHeight + gap), slotWidth, slotHeight);
    }
    return geometry;
}

std::vector<QRectF> CPrintDocument::BoardSquares(int page, const QSizeF &area, double dpi) const
{
    const PageGeometry geometry = Geometry(page, area, dpi);
    const double points = geometry.Answers ? AnswerCaptionPoints : CaptionPoints;
    const double caption = points * dpi / PointsPerInch * 1.5 + CaptionGapMillimetres * geometry.Mm;
    std::vector<QRectF> squares;
    for (const QRectF &slot : geometry.Slots) {
        const double side = std::max(0.0, std::min(slot.width(), slot.height() - caption));
        // Half a thick line of room on each side, so the border stays inside the slot.
        const double inset = 1.5 * ThinLineWidth(side);
        squares.emplace_back(slot.left() + (slot.width() - side) / 2 + inset,
                             slot.top() + caption + inset, side - 2 * inset, side - 2 * inset);
    }
    return squares;
}

bool CPrintDocument::Print(QPagedPaintDevice &device, const Progress &progress) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QSizeF area(device.width(), device.height());
    const double dpi = device.logicalDpiY();
    const int total = PageCount();
    for (int page = 0; page < total; ++page) {
        if (page > 0 && !device.newPage())
            return false;
        PaintPage(painter, page, area, dpi);
        if (progress && !progress(page + 1, total)) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

void CPrintDocument::PaintPage(QPainter &painter, int page, const QSizeF &area, double dpi) const
{
    const PageGeometry geometry = Geometry(page, area, dpi);
    const std::vector<QRectF> squares = BoardSquares(page, area, dpi);
    PaintHeader(painter, geometry);
    for (std::size_t i = 0; i < geometry.Slots.size(); ++i) {
        const PrintedBoard &board = Job_.Boards[geometry.FirstBoard + i];
        if (geometry.Answers)
            PaintAnswer(painter, board, squares[i], geometry);
        else
            PaintProblem(painter, board, squares[i], geometry);
    }
    PaintFooter(painter, page, geometry);
}

void CPrintDocument::PaintHeader(QPainter &painter, const PageGeometry &geometry) const
{
    painter.setPen(Qt::black);
    if (!geometry.Header.isEmpty()) {
        painter.setFont(textFont(Face, HeaderPoints, geometry.Dpi, false));
        painter.drawText(geometry.Header, Qt::TextWordWrap, Job_.Header);
    }
    if (!geometry.Heading.isEmpty()) {
        painter.setFont(textFont(Face, TitlePoints, geometry.Dpi, true));
        painter.drawText(geometry.Heading, Qt::AlignLeft | Qt::AlignVCenter,
                         printedText(QT_TRANSLATE_NOOP("CPrintDocument", "解答")));
    }
}

void CPrintDocument::PaintFooter(QPainter &painter, int page, const PageGeometry &geometry) const
{
    painter.setPen(Qt::black);
    painter.setFont(textFont(Face, FooterPoints, geometry.Dpi, false));
    painter.drawText(geometry.Footer, Qt::AlignLeft | Qt::AlignBottom, Job_.Title);
    painter.drawText(geometry.Footer, Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("%1 / %2").arg(page + 1).arg(PageCount()));
}

void CPrintDocument::PaintProblem(QPainter &painter, const PrintedBoard &board,
                                  const QRectF &square, const PageGeometry &geometry) const
{
    const QFont font = textFont(Face, CaptionPoints, geometry.Dpi, false);
    const QRectF caption(
        square.left(), square.top() - font.pixelSize() * 1.5 - CaptionGapMillimetres * geometry.Mm,
        square.width(), font.pixelSize() * 1.5);
    QString text = numberText(board.Number);
    if (!board.Comment.isEmpty())
        //: Between a printed board's number and its comment.
        text += printedText(QT_TRANSLATE_NOOP("CPrintDocument", "　")) + board.Comment;
    painter.setPen(Qt::black);
    painter.setFont(font);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, caption.width());
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignBottom, shown);
    if (board.Map)
        PrintBoard(painter, square, PrintedCellsOf(*board.Map, Job_.Options.Entries), Face);
}

void CPrintDocument::PaintAnswer(QPainter &painter, const PrintedBoard &board, const QRectF &square,
                                 const PageGeometry &geometry) const
{
    PrintedCells cells{};
    const int solutions = board.Map ? PrintedAnswerOf(*board.Map, cells) : 0;
    QString text = numberText(board.Number);
    if (solutions == 0)
        text += printedText(QT_TRANSLATE_NOOP("CPrintDocument", "　解なし"));
    else if (solutions > 1)
        text += printedText(QT_TRANSLATE_NOOP("CPrintDocument", "　解が複数"));
    const QFont font = textFont(Face, AnswerCaptionPoints, geometry.Dpi, false);
    const QRectF caption(
        square.left(), square.top() - font.pixelSize() * 1.5 - CaptionGapMillimetres * geometry.Mm,
        square.width(), font.pixelSize() * 1.5);
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignBottom, text);
    PrintBoard(painter, square, cells, Face);
}

bool WritePdfFile(const CPrintDocument &document, const QString &path, const QString &title,
                  const CPrintDocument::Progress &progress)
{
    // Written beside the target and renamed over it at the end, so a failed or cancelled run
    // leaves no half a file and no old file lost.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool printed = false;
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(PrintPageLayout(document.Job().Options.Paper));
        writer.setTitle(title);
        writer.setCreator(printedText(QT_TRANSLATE_NOOP("CPrintDocument", "ケルロ")));
        printed = document.Print(writer, progress);
    }
    if (!printed) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QPageLayout PrintPageLayout(PrintPaper paper)
{
    const QPageSize size(paper == PrintPaper::Letter ? QPageSize::Letter : QPageSize::A4);
    const QMarginsF margins(MarginMillimetres, MarginMillimetres, MarginMillimetres,
                            MarginMillimetres);
    return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}
