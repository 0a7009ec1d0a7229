// The announcements of the board window to assistive technology.

#include "board/mapaccessible.h"
#include "board/mapwnd.h"
#include "toolkit/accessibility.h"

#include <QAccessible>

void CMapWnd::ForgetAnnounced()
{
    SpokenNames = {};
    SpokenCursor = NoCell;
    if (!AccessibilityWanted())
        return;
    // Another board, or none: every cell may have changed, and so may their number.
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    AnnounceAccessibility(reset);
}

void CMapWnd::AnnounceChanges()
{
    if (!Map || !AccessibilityWanted())
        return;
    const bool firstLook = SpokenNames[0].isEmpty();
    for (int cell = 0; cell < CellCount; ++cell) {
        QString name = CellAccessibleName(*Map, cell);
        if (name == SpokenNames[size_t(cell)])
            continue;
        SpokenNames[size_t(cell)] = std::move(name);
        // The first description of a board came with the reset; only changes are news.
        if (firstLook)
            continue;
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        changed.setChild(cell);
        AnnounceAccessibility(changed);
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
