#include "resources/pictures.h"

#include "resources/resourceids.h"
#include "toolkit/colorref.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

namespace {

constexpr QSize ButtonSize(16, 15);
constexpr int WholeScales[] = {1, 2, 3, 4};
// The contrast that the accessibility guidelines ask of the parts of a picture.
constexpr double PictureContrast = 3.0;
// The lightness an outline is moved to when it does not stand out: light on a dark toolbar,
// dark on a light one.
constexpr qreal LightOutline = 0.8;
constexpr qreal DarkOutline = 0.3;

QImage renderImage(QSvgRenderer &renderer, QSize logicalSize, qreal scale)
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
    return image;
}

QPixmap render(QSvgRenderer &renderer, QSize logicalSize, qreal scale)
{
    return QPixmap::fromImage(renderImage(renderer, logicalSize, scale));
}

// Whether a pixel lies on the picture's outline: within `reach` of a see-through pixel.
bool onOutline(const QImage &image, int x, int y, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint at(x + dx, y + dy);
            if (!image.valid(at) || qAlpha(image.pixel(at)) < 128)
                return true;
        }
    }
    return false;
}

// Moves the outline's pixels that hardly stand out against the background to the other side of
// it in lightness, keeping their hue; the inside of the picture stays as drawn.
QImage standingOut(const QImage &picture, COLORREF background, int reach)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage result = source;
    const bool darkGround = RelativeLuminance(background) < RelativeLuminance(0x777777);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = source.pixel(x, y);
            if (qAlpha(pixel) == 0 || !onOutline(source, x, y, reach))
                continue;
            QColor color = QColor::fromRgba(pixel);
            if (ContrastRatio(fromQColor(color), background) >= PictureContrast)
                continue;
            const qreal lightness = color.lightnessF();
            color.setHslF(color.hslHueF(), color.hslSaturationF(),
                          darkGround ? std::max(lightness, LightOutline)
                                     : std::min(lightness, DarkOutline),
                          color.alphaF());
            result.setPixel(x, y, color.rgba());
        }
    }
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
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

} // namespace

QIcon ToolBarIcon(int command, const QColor &background)
{
    // The pixel art at its own size, the vector drawing wherever a picture pixel would be more
    // than one device pixel.
    QSvgRenderer pixels(QStringLiteral(":/pictures/toolbar/%1.svg").arg(command));
    QSvgRenderer vector(QStringLiteral(":/pictures/toolbar/%1@2x.svg").arg(command));
    if (!pixels.isValid() || !vector.isValid())
        return {};
    const COLORREF ground = fromQColor(background);
    QIcon icon;
    std::set<qreal> scales(std::begin(WholeScales), std::end(WholeScales));
    scales.merge(screenScales());
    for (const qreal scale : scales) {
        QSvgRenderer &source = scale > 1 ? vector : pixels;
        const QImage picture = renderImage(source, ButtonSize, scale);
        icon.addPixmap(QPixmap::fromImage(standingOut(picture, ground, int(std::ceil(scale)))));
    }
    return icon;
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
