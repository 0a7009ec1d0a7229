#include "toolkit/framewnd.h"

#include "toolkit/acceltable.h"
#include "toolkit/menus.h"
#include "toolkit/messageevent.h"
#include "toolkit/modalhost.h"
#include "toolkit/stringtable.h"
#include "toolkit/toolbar.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusTipEvent>
#include <QUrl>

#include <algorithm>
#include <climits>

CFrameWnd::CFrameWnd(QWidget *parent)
    : QMainWindow(parent)
    , Timers([this](int id) { OnTimer(id); })
{
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &CFrameWnd::UpdateToolBars);
    AddCommand(ID_APP_EXIT, [this] { close(); });
    AddCommand(ID_HELP, [this] { ExecuteCommand(ID_DEFAULT_HELP); });
}

CFrameWnd::~CFrameWnd() = default;

const CStringTable &CFrameWnd::Strings() const
{
    static const CStringTable none;
    return PromptStrings ? *PromptStrings : none;
}

void CFrameWnd::SetMenu(std::span<const MenuEntry> table)
{
    auto *bar = new QMenuBar(this);
    BuildMenu(bar, table, Strings());
    for (QAction *action : bar->actions()) {
        if (QMenu *menu = action->menu())
            attachMenu(*menu);
    }
    setMenuBar(bar); // the old bar goes with deleteLater: its command may still be running
}

void CFrameWnd::attachMenu(QMenu &menu)
{
    connect(&menu, &QMenu::aboutToShow, this, [this, &menu] { UpdateMenuItems(menu, *this); });
    connect(&menu, &QMenu::hovered, this, [this](QAction *action) {
        if (StatusBarWnd)
            StatusBarWnd->ShowPrompt(action->statusTip());
    });
    connect(&menu, &QMenu::aboutToHide, this, [this] {
        if (StatusBarWnd)
            StatusBarWnd->ShowPrompt({});
    });
    for (QAction *action : menu.actions()) {
        if (QMenu *popup = action->menu())
            attachMenu(*popup);
        else if (const int id = CommandId(action))
            connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
    }
}

void CFrameWnd::LoadAccelTable(std::span<const AccelEntry> table)
{
    Accelerators = std::make_unique<CAccelTable>(this, table, *this);
}

int CFrameWnd::TranslateAccelerator(const QKeyEvent &key) const
{
    return Accelerators ? Accelerators->Translate(key) : 0;
}

CToolBar *CFrameWnd::CreateToolBar(std::span<const int> buttons, const QImage &strip)
{
    const bool hasToolBar =
        std::any_of(ToolBars.begin(), ToolBars.end(),
                    [](const QPointer<CToolBar> &bar) { return !bar.isNull(); });
    if (hasToolBar)
        addToolBarBreak(Qt::TopToolBarArea);
    auto *bar = new CToolBar(this);
    bar->LoadToolBar(buttons, strip, Strings(), *this);
    addToolBar(Qt::TopToolBarArea, bar);
    ToolBars.push_back(bar);
    return bar;
}

CStatusBar *CFrameWnd::CreateStatusBar(std::span<const PaneSpec> panes)
{
    StatusBarWnd = new CStatusBar(this);
    StatusBarWnd->SetPanes(panes);
    setStatusBar(StatusBarWnd);
    return StatusBarWnd;
}

int CFrameWnd::TrackPopupMenu(QMenu &popup, QPoint screenPos)
{
    UpdateMenuTree(popup, *this);
    // Connected for this run only: the menu may be tracked again by another window.
    QObject context;
    connect(&popup, &QMenu::hovered, &context, [this](QAction *action) {
        if (StatusBarWnd)
            StatusBarWnd->ShowPrompt(action->statusTip());
    });
    const int id = CModalHost::Current().TrackPopup(popup, screenPos);
    if (StatusBarWnd)
        StatusBarWnd->ShowPrompt({});
    return id != 0 && ExecuteCommand(id) ? id : 0;
}

void CFrameWnd::UpdateToolBars()
{
    // Idle time is the main loop's: a modal dialog may be changing what the rules look at.
    if (QApplication::activeModalWidget())
        return;
    for (const QPointer<CToolBar> &bar : ToolBars) {
        if (bar && bar->isVisible())
            bar->UpdateButtons(*this);
    }
    if (StatusBarWnd && StatusBarWnd->isVisible())
        StatusBarWnd->UpdateIndicators(*this);
}

int CFrameWnd::SetTimer(int id, int interval)
{
    return Timers.Set(id, interval);
}

bool CFrameWnd::KillTimer(int id)
{
    return Timers.Kill(id);
}

void CFrameWnd::SetWindowRect(int left, int top, int right, int bottom)
{
    if (left == INT_MIN)
        return;
    // Like the window system, no window grows beyond the desktop: a damaged rectangle must not
    // ask for a picture of billions of pixels.
    QSize limit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        limit = screen->virtualSize();
    const auto extent = [](int from, int to, int most) {
        return int(std::clamp<qint64>(qint64(to) - from, 0, most));
    };
    setGeometry(left, top, extent(left, right, limit.width()), extent(top, bottom, limit.height()));
}

void CFrameWnd::GetRestoredRect(int &left, int &top, int &right, int &bottom) const
{
    QRect rect = normalGeometry();
    if (rect.isEmpty())
        rect = geometry();
    left = rect.left();
    top = rect.top();
    right = rect.left() + rect.width();
    bottom = rect.top() + rect.height();
}

void CFrameWnd::OnMessage(int) {}

void CFrameWnd::OnTimer(int) {}

void CFrameWnd::OnDropFiles(const QStringList &) {}

bool CFrameWnd::event(QEvent *event)
{
    if (event->type() == CMessageEvent::EventType()) {
        OnMessage(static_cast<CMessageEvent *>(event)->Message());
        return true;
    }
    if (event->type() == QEvent::StatusTip) {
        if (StatusBarWnd)
            StatusBarWnd->ShowPrompt(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void CFrameWnd::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CFrameWnd::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    event->acceptProposedAction();
    if (!paths.isEmpty())
        OnDropFiles(paths);
}
