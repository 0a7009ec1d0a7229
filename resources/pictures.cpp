#include "resources/pictures.h"

#include "resources/resourceids.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

#include <cmath>
#include <set>

namespace {

constexpr QSize ButtonSize(16, 15);
// The pictures are drawn on a pixel grid: whole scales keep every picture pixel a square block.
constexpr int WholeScales[] = {1, 2, 3, 4};

QPixmap render(QSvgRenderer &renderer, QSize logicalSize, qreal scale)
{
    const QSize deviceSize(int(std::ceil(logicalSize.width() * scale)),
                           int(std::ceil(logicalSize.height() * scale)));
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), deviceSize));
    }
    image.setDevicePixelRatio(scale);
    return QPixmap::fromImage(image);
}

// The scales of the screens now attached that are not whole, drawn exactly as well.
std::set<qreal> screenScales()
{
    std::set<qreal> scales;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const qreal ratio = screen->devicePixelRatio();
        if (ratio != std::floor(ratio))
            scales.insert(ratio);
    }
    return scales;
}

QIcon svgIcon(const QString &path, QSize logicalSize)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (const int scale : WholeScales)
        icon.addPixmap(render(renderer, logicalSize, scale));
    for (const qreal scale : screenScales())
        icon.addPixmap(render(renderer, logicalSize, scale));
    return icon;
}

} // namespace

QIcon ToolBarIcon(int command)
{
    const QString path = QStringLiteral(":/pictures/toolbar/%1.svg").arg(command);
    return QFile::exists(path) ? svgIcon(path, ButtonSize) : QIcon();
}

QString IconResourcePath(int id)
{
    switch (id) {
    case Res::ProgramIcon:
        return QStringLiteral(":/pictures/kelro.svg");
    case Res::CollectionIcon:
        return QStringLiteral(":/pictures/kelro-collection.svg");
    default:
        return {};
    }
}

QIcon IconResource(int id)
{
    const QString path = IconResourcePath(id);
    if (path.isEmpty())
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    // Window decorations and docks ask for many sizes; each is drawn from the source.
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(render(renderer, QSize(side, side), 1.0));
    return icon;
}
