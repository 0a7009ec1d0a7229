#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>

#include <algorithm>

namespace {

const QString GothicFullWidth = QStringLiteral("ＭＳ ゴシック");
const QString GothicLatin = QStringLiteral("MS Gothic");
const QString GothicStandIn = QStringLiteral("IPAGothic");

QStringList candidates(const QString &face)
{
    QStringList faces{face};
    if (face == GothicFullWidth)
        faces << GothicLatin;
    else if (face == GothicLatin)
        faces << GothicFullWidth;
    faces << GothicStandIn;
    return faces;
}

} // namespace

QString ResolveFontFace(const QString &face)
{
    static QHash<QString, QString> resolved;
    if (const auto found = resolved.constFind(face); found != resolved.constEnd())
        return *found;
    QString chosen = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    for (const QString &candidate : candidates(face)) {
        if (!candidate.isEmpty() && QFontDatabase::hasFamily(candidate)) {
            chosen = candidate;
            break;
        }
    }
    resolved.insert(face, chosen);
    return chosen;
}

bool HasRealBold(const QString &family)
{
    static QHash<QString, bool> known;
    if (const auto found = known.constFind(family); found != known.constEnd())
        return *found;
    bool bold = false;
    for (const QString &style : QFontDatabase::styles(family))
        bold = bold || QFontDatabase::weight(family, style) >= QFont::DemiBold;
    known.insert(family, bold);
    return bold;
}

QFont CreateFont(int height, int weight, const QString &face)
{
    height = std::max(height, 1);
    QFont font(ResolveFontFace(face));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(weight <= 0 ? QFont::Normal : QFont::Weight(std::clamp(weight, 100, 900)));
    // Qt sizes the em square; the cell (ascent + descent) is usually a little taller.
    int pixelSize = height;
    font.setPixelSize(pixelSize);
    while (pixelSize > 1 && QFontMetrics(font).height() > height)
        font.setPixelSize(--pixelSize);
    return font;
}
