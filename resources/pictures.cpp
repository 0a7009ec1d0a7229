#include "resources/pictures.h"

#include "resources/resourceids.h"
#include "toolkit/colorref.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr QSize ButtonSize(16, 15);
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

// The pixels of the picture's outline: within `reach` of a see-through pixel or of the edge,
// found by widening the see-through part across and then down.
std::vector<bool> outlineOf(const QImage &image, int reach)
{
    const int width = image.width();
    const int height = image.height();
    const auto clear = [&image](int x, int y) {
        return qAlpha(reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]) < 128;
    };
    std::vector<bool> across(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool near = x < reach || x >= width - reach;
            for (int dx = -reach; dx <= reach && !near; ++dx)
                near = clear(x + dx, y);
            across[size_t(y) * size_t(width) + size_t(x)] = near;
        }
    }
    std::vector<bool> outline(across.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool near = y < reach || y >= height - reach;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                near = across[size_t(y + dy) * size_t(width) + size_t(x)];
            outline[size_t(y) * size_t(width) + size_t(x)] = near;
        }
    }
    return outline;
}

// Moves the outline's pixels that hardly stand out against the background to the other side of
// it in lightness, keeping their hue; the inside of the picture stays as drawn.
QImage standingOut(const QImage &picture, COLORREF background, int reach)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage result = source;
    const bool darkGround = RelativeLuminance(background) < RelativeLuminance(0x777777);
    const std::vector<bool> outline = outlineOf(source, reach);
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) == 0 || !outline[size_t(y) * size_t(source.width()) + size_t(x)] ||
                ContrastRatio(fromQColor(QColor(pixel)), background) >= PictureContrast)
                continue;
            QColor color = QColor::fromRgba(pixel);
            const qreal lightness = color.lightnessF();
            color.setHslF(color.hslHueF(), color.hslSaturationF(),
                          darkGround ? std::max(lightness, LightOutline)
                                     : std::min(lightness, DarkOutline),
                          color.alphaF());
            out[x] = color.rgba();
        }
    }
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

// A toolbar picture drawn when it is first asked for at a scale, and kept: a toolbar shows its
// pictures at the scale of one screen, and the hidden editing toolbar none at all.
class CToolBarIconEngine : public QIconEngine
{
public:
    CToolBarIconEngine(int command, COLORREF ground)
        : Command(command)
        , Ground(ground)
        , Pixels(QStringLiteral(":/pictures/toolbar/%1.svg").arg(command))
        , Vector(QStringLiteral(":/pictures/toolbar/%1@2x.svg").arg(command))
    {}

    bool IsValid() const { return QFile::exists(Pixels) && QFile::exists(Vector); }

    QIconEngine *clone() const override { return new CToolBarIconEngine(Command, Ground); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return ButtonSize.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels, as QIcon asks for it.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        scale = std::max<qreal>(scale, qreal(size.height()) / ButtonSize.height());
        QPixmap &drawn = Drawn[qRound(scale * 100)];
        if (drawn.isNull()) {
            // The pixel art at its own size, the vector drawing wherever a picture pixel would
            // cover more than one device pixel.
            QSvgRenderer source(scale > 1 ? Vector : Pixels);
            drawn = QPixmap::fromImage(
                standingOut(renderImage(source, ButtonSize, scale), Ground, int(std::ceil(scale))));
        }
        if (mode != QIcon::Disabled || !qobject_cast<QApplication *>(QCoreApplication::instance()))
            return drawn;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(QIcon::Disabled, drawn, &option);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

private:
    int Command;
    COLORREF Ground;
    QString Pixels; // the sources' paths
    QString Vector;
    std::map<int, QPixmap> Drawn; // by the scale in hundredths
};

} // namespace

QIcon ToolBarIcon(int command, const QColor &background)
{
    auto engine = std::make_unique<CToolBarIconEngine>(command, fromQColor(background));
    if (!engine->IsValid())
        return {};
    return QIcon(engine.release()); // the icon owns its engine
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
