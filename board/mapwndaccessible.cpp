// The announcements of the board window to assistive technology.

#include "board/mapaccessible.h"
#include "board/mapwnd.h"
#include "toolkit/accessibility.h"

#include <QAccessible>

void CMapWnd::ForgetAnnounced()
{
    SpokenNames = {};
    SpokenDescriptions = {};
    SpokenBoard.clear();
    SpokenCursor = NoCell;
    if (!AccessibilityWanted())
        return;
    // Another board, or none, or a pause: every cell may have changed, and so may their number.
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    AnnounceAccessibility(reset);
}

void CMapWnd::AnnounceChanges()
{
    if (!Map || IsPaused() || !AccessibilityWanted())
        return;
    const bool firstLook = SpokenNames[0].isEmpty();
    for (int cell = 0; cell < CellCount; ++cell) {
        QString name = CellAccessibleName(*this, cell);
        QString description = CellAccessibleDescription(*this, cell);
        const bool nameChanged = name != SpokenNames[size_t(cell)];
        const bool descriptionChanged = description != SpokenDescriptions[size_t(cell)];
        SpokenNames[size_t(cell)] = std::move(name);
        SpokenDescriptions[size_t(cell)] = std::move(description);
        // The first description of a board came with the reset; only changes are news.
        if (firstLook)
            continue;
        for (const auto &[changed, type] :
             {std::pair{nameChanged, QAccessible::NameChanged},
              {descriptionChanged, QAccessible::DescriptionChanged}}) {
            if (!changed)
                continue;
            QAccessibleEvent event(this, type);
            event.setChild(cell);
            AnnounceAccessibility(event);
        }
    }
    if (QString board = BoardAccessibleDescription(*this); board != SpokenBoard) {
        SpokenBoard = std::move(board);
        if (!firstLook) {
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            AnnounceAccessibility(event);
        }
    }
    const int cursor = CursorShown ? Cursor : NoCell;
    if (cursor == SpokenCursor)
        return;
    SpokenCursor = cursor;
    if (cursor != NoCell && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(cursor);
        AnnounceAccessibility(focus);
    }
}

// The status bar shows the text to the eye; the board tells it to the ear, as a change of its
// description, and the cells that the text is about change theirs.
QString CMapWnd::ExplainMarks(const QString &text)
{
    Marks.Explanation = text;
    AnnounceChanges();
    return text;
}
