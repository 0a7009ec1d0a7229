#pragma once

#include "toolkit/cmdtarget.h"
#include "toolkit/commandtables.h"
#include "toolkit/statusbar.h"
#include "toolkit/timertable.h"
#include "toolkit/toolbar.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <span>
#include <vector>

class CAccelTable;
class CStringTable;
class QKeyEvent;
class QMenu;

// A top-level frame window: menu bar, toolbars, status bar and accelerators built from resource
// tables, with every command routed through OnCmdMsg (menus ask the enabling of their items as
// they open, toolbars whenever the event loop goes idle); posted messages, timers by identifier
// and dropped files arrive at the virtual handlers below.
class CFrameWnd : public QMainWindow, public CCmdTarget
{
    Q_OBJECT

public:
    explicit CFrameWnd(QWidget *parent = nullptr);
    ~CFrameWnd() override;

    // The string resources for prompts and tooltips; not owned, must outlive the window.
    void SetStringTable(const CStringTable &strings) { PromptStrings = &strings; }
    const CStringTable &Strings() const;

    // Replaces the menu bar with one built from a menu resource.
    void SetMenu(std::span<const MenuEntry> table);
    void LoadAccelTable(std::span<const AccelEntry> table);
    // The command the accelerators make of a key press, 0 for none.
    int TranslateAccelerator(const QKeyEvent &key) const;
    // A toolbar along the top edge, on its own row below those created before.
    CToolBar *CreateToolBar(std::span<const int> buttons, const QImage &strip);
    CStatusBar *CreateStatusBar(std::span<const PaneSpec> panes);
    CStatusBar *StatusBar() const { return StatusBarWnd.data(); }

    // Shows a popup menu owned by this window at a screen point, through the modal host, and
    // runs the command chosen; returns it, or 0 when the menu was dismissed or the command dropped.
    int TrackPopupMenu(QMenu &popup, QPoint screenPos);

    // The idle-time enabling of the toolbar buttons and the status bar's indicators.
    void UpdateToolBars();

    // Timers with the identifier asked for; ticks arrive at OnTimer.
    virtual int SetTimer(int id, int interval);
    bool KillTimer(int id);

    void DragAcceptFiles(bool accept = true) { setAcceptDrops(accept); }

    // The window rectangle as left, top, right, bottom (right and bottom exclusive). A left edge
    // of 0x80000000 asks for the window system's default position and size; the size is kept
    // within the desktop.
    void SetWindowRect(int left, int top, int right, int bottom);
    // The rectangle the window has when neither maximised nor minimised.
    void GetRestoredRect(int &left, int &top, int &right, int &bottom) const;

protected:
    virtual void OnMessage(int message);
    virtual void OnTimer(int id);
    virtual void OnDropFiles(const QStringList &paths);

    bool event(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // The bars are shown and hidden by commands only, never by Qt's own bar menu.
    QMenu *createPopupMenu() override { return nullptr; }

private:
    void attachMenu(QMenu &menu);

    const CStringTable *PromptStrings = nullptr;
    QPointer<CStatusBar> StatusBarWnd; // the bars belong to the window, which may delete them
    std::vector<QPointer<CToolBar>> ToolBars;
    std::unique_ptr<CAccelTable> Accelerators;
    CTimerTable Timers;
};
