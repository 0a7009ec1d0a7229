#include "toolkit/helpwindow.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize DefaultSize(640, 560);

// The window of requests that name no owner.
QPointer<CHelpWindow> &ownerlessWindow()
{
    static QPointer<CHelpWindow> window;
    return window;
}

QToolButton *navigationButton(QWidget *parent, const QString &text, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setEnabled(false);
    return button;
}

} // namespace

CHelpWindow::CHelpWindow(QWidget *owner)
    : QWidget(owner, Qt::Window)
    , BrowserView(new QTextBrowser(this))
    , Back(navigationButton(this, tr("戻る"), QStyle::SP_ArrowBack))
    , Forward(navigationButton(this, tr("進む"), QStyle::SP_ArrowForward))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose, owner == nullptr);
    BrowserView->setOpenLinks(false);
    auto *bar = new QHBoxLayout;
    bar->addWidget(Back);
    bar->addWidget(Forward);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(BrowserView);
    resize(DefaultSize);

    connect(Back, &QToolButton::clicked, BrowserView, &QTextBrowser::backward);
    connect(Forward, &QToolButton::clicked, BrowserView, &QTextBrowser::forward);
    connect(BrowserView, &QTextBrowser::backwardAvailable, Back, &QToolButton::setEnabled);
    connect(BrowserView, &QTextBrowser::forwardAvailable, Forward, &QToolButton::setEnabled);
    connect(BrowserView, &QTextBrowser::anchorClicked, this, &CHelpWindow::FollowLink);
    connect(BrowserView, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(BrowserView->documentTitle()); });
    connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &QWidget::close);
}

CHelpWindow *CHelpWindow::Show(const QUrl &page, QWidget *owner)
{
    QWidget *const window = owner ? owner->window() : nullptr;
    CHelpWindow *help =
        window ? window->findChild<CHelpWindow *>(QString(), Qt::FindDirectChildrenOnly)
               : ownerlessWindow().data();
    if (!help) {
        help = new CHelpWindow(window);
        if (!window)
            ownerlessWindow() = help;
    }
    help->ShowPage(page);
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

void CHelpWindow::ShowPage(const QUrl &page)
{
    BrowserView->setSource(page, QTextDocument::HtmlResource);
    setWindowTitle(BrowserView->documentTitle());
}

// Pages of the help stay in the window; a web address is the desktop's to open.
void CHelpWindow::FollowLink(const QUrl &link)
{
    const QUrl target = BrowserView->source().resolved(link);
    if (target.isLocalFile() || target.scheme().isEmpty())
        BrowserView->setSource(target, QTextDocument::HtmlResource);
    else
        QDesktopServices::openUrl(target);
}
