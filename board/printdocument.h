#pragma once

#include "board/printjob.h"

#include <QRectF>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPageLayout;

// The pages of a print job: problem pages with PerPage boards each, then, when asked for, answer
// pages with AnswerColumns x AnswerRows smaller solved boards. The same pages go to a printer, a
// preview and a PDF file.
class CPrintDocument
{
public:
    explicit CPrintDocument(PrintJob job);

    int ProblemPageCount() const;
    int AnswerPageCount() const;
    int PageCount() const { return ProblemPageCount() + AnswerPageCount(); }

    // Called after every page with the pages done and all pages; returning false stops the run.
    // Pages may be painted on any thread; the document only reads the boards.
    using Progress = std::function<bool(int done, int total)>;
    // Paints every page onto the device, which must already carry its page layout. False when it
    // was stopped or the device could not be painted on.
    bool Print(QPagedPaintDevice &device, const Progress &progress = {}) const;

    // Where the boards of a page go, in device pixels of the paint rectangle, for a page of the
    // given size and resolution: the square of every board in page order.
    std::vector<QRectF> BoardSquares(int page, const QSizeF &area, double dpi) const;

    const PrintJob &Job() const { return Job_; }

private:
    struct PageGeometry;
    PageGeometry Geometry(int page, const QSizeF &area, double dpi) const;
    void PaintPage(QPainter &painter, int page, const QSizeF &area, double dpi) const;
    void PaintHeader(QPainter &painter, const PageGeometry &geometry) const;
    void PaintFooter(QPainter &painter, int page, const PageGeometry &geometry) const;
    void PaintProblem(QPainter &painter, const PrintedBoard &board, const QRectF &slot,
                      const PageGeometry &geometry) const;
    void PaintAnswer(QPainter &painter, const PrintedBoard &board, const QRectF &slot,
                     const PageGeometry &geometry) const;

    PrintJob Job_;
    QString Face; // the installed family of the game's digit face
};

// Writes the document as a PDF file; false (and the file untouched) when it cannot be written or
// the progress stopped it.
bool WritePdfFile(const CPrintDocument &document, const QString &path, const QString &title,
                  const CPrintDocument::Progress &progress = {});

// The page layout of the options' paper, portrait, with margins no smaller than a printer needs.
QPageLayout PrintPageLayout(PrintPaper paper);
