#include "resources/steptexts.h"

#include "resources/techniquetexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

// Every text here is Japanese in the source and looked up in the translation under the context
// "StepTexts": a new technique or pattern needs only its row in a table below and its entry in
// the translation sources.

namespace {

// By StepTechnique, 0 unused.
constexpr std::array<const char *, 14> TechniqueNames{
    "",
    QT_TRANSLATE_NOOP("StepTexts", "ワク･行･列の必然"),
    QT_TRANSLATE_NOOP("StepTexts", "マスの必然"),
    QT_TRANSLATE_NOOP("StepTexts", "締め出し"),
    QT_TRANSLATE_NOOP("StepTexts", "二国同盟･三国同盟･四国同盟"),
    QT_TRANSLATE_NOOP("StepTexts", "Xウィング･ソードフィッシュ･ジェリーフィッシュ"),
    QT_TRANSLATE_NOOP("StepTexts", "XYウィング･XYZウィング"),
    QT_TRANSLATE_NOOP("StepTexts", "ユニークネス"),
    QT_TRANSLATE_NOOP("StepTexts", "組み合わせの除外"),
    QT_TRANSLATE_NOOP("StepTexts", "チェーン"),
    QT_TRANSLATE_NOOP("StepTexts", "ニシオ･複数のチェーン"),
    QT_TRANSLATE_NOOP("StepTexts", "動的なチェーン"),
    QT_TRANSLATE_NOOP("StepTexts", "仮置き"),
    QT_TRANSLATE_NOOP("StepTexts", "探索が必要"),
};

struct PatternLabel
{
    StepPattern Pattern;
    const char *Text;
};

// The name of a step's technique as the player meets it, before the explanation.
constexpr PatternLabel PatternLabels[] = {
    {PatternNakedSingle, QT_TRANSLATE_NOOP("StepTexts", "【マスの必然】")},
    {PatternHiddenSingleBox, QT_TRANSLATE_NOOP("StepTexts", "【ワクの必然】")},
    {PatternHiddenSingleRow, QT_TRANSLATE_NOOP("StepTexts", "【行･列の必然】")},
    {PatternHiddenSingleColumn, QT_TRANSLATE_NOOP("StepTexts", "【行･列の必然】")},
    {PatternPointing, QT_TRANSLATE_NOOP("StepTexts", "【締め出し】")},
    {PatternClaiming, QT_TRANSLATE_NOOP("StepTexts", "【締め出し】")},
    {PatternNakedPair, QT_TRANSLATE_NOOP("StepTexts", "【二国同盟】")},
    {PatternHiddenPair, QT_TRANSLATE_NOOP("StepTexts", "【隠れた二国同盟】")},
    {PatternNakedTriple, QT_TRANSLATE_NOOP("StepTexts", "【三国同盟】")},
    {PatternHiddenTriple, QT_TRANSLATE_NOOP("StepTexts", "【隠れた三国同盟】")},
    {PatternXWing, QT_TRANSLATE_NOOP("StepTexts", "【Xウィング】")},
    {PatternSwordfish, QT_TRANSLATE_NOOP("StepTexts", "【ソードフィッシュ】")},
    {PatternTrial, QT_TRANSLATE_NOOP("StepTexts", "【仮置き】")},
    {PatternFullHouse, QT_TRANSLATE_NOOP("StepTexts", "【残りひとマス】")},
    {PatternDirectPointing, QT_TRANSLATE_NOOP("StepTexts", "【締め出し】")},
    {PatternDirectClaiming, QT_TRANSLATE_NOOP("StepTexts", "【締め出し】")},
    {PatternDirectHiddenPair, QT_TRANSLATE_NOOP("StepTexts", "【隠れた二国同盟】")},
    {PatternDirectHiddenTriple, QT_TRANSLATE_NOOP("StepTexts", "【隠れた三国同盟】")},
    {PatternNakedQuad, QT_TRANSLATE_NOOP("StepTexts", "【四国同盟】")},
    {PatternHiddenQuad, QT_TRANSLATE_NOOP("StepTexts", "【隠れた四国同盟】")},
    {PatternJellyfish, QT_TRANSLATE_NOOP("StepTexts", "【ジェリーフィッシュ】")},
    {PatternXyWing, QT_TRANSLATE_NOOP("StepTexts", "【XYウィング】")},
    {PatternXyzWing, QT_TRANSLATE_NOOP("StepTexts", "【XYZウィング】")},
    {PatternUniqueRectangle1, QT_TRANSLATE_NOOP("StepTexts", "【ユニークレクタングル】")},
    {PatternUniqueRectangle2, QT_TRANSLATE_NOOP("StepTexts", "【ユニークレクタングル】")},
    {PatternUniqueRectangle3, QT_TRANSLATE_NOOP("StepTexts", "【ユニークレクタングル】")},
    {PatternUniqueRectangle4, QT_TRANSLATE_NOOP("StepTexts", "【ユニークレクタングル】")},
    {PatternUniqueLoop1, QT_TRANSLATE_NOOP("StepTexts", "【ユニークループ】")},
    {PatternUniqueLoop2, QT_TRANSLATE_NOOP("StepTexts", "【ユニークループ】")},
    {PatternUniqueLoop3, QT_TRANSLATE_NOOP("StepTexts", "【ユニークループ】")},
    {PatternUniqueLoop4, QT_TRANSLATE_NOOP("StepTexts", "【ユニークループ】")},
    {PatternBug1, QT_TRANSLATE_NOOP("StepTexts", "【BUG】")},
    {PatternBug2, QT_TRANSLATE_NOOP("StepTexts", "【BUG】")},
    {PatternBug3, QT_TRANSLATE_NOOP("StepTexts", "【BUG】")},
    {PatternBug4, QT_TRANSLATE_NOOP("StepTexts", "【BUG】")},
    {PatternAlignedPairExclusion, QT_TRANSLATE_NOOP("StepTexts", "【2マスの組み合わせ除外】")},
    {PatternAlignedTripleExclusion, QT_TRANSLATE_NOOP("StepTexts", "【3マスの組み合わせ除外】")},
    {PatternXCycle, QT_TRANSLATE_NOOP("StepTexts", "【Xサイクル】")},
    {PatternXChain, QT_TRANSLATE_NOOP("StepTexts", "【Xチェーン】")},
    {PatternYCycle, QT_TRANSLATE_NOOP("StepTexts", "【Yサイクル】")},
    {PatternCycle, QT_TRANSLATE_NOOP("StepTexts", "【双方向サイクル】")},
    {PatternForcingChain, QT_TRANSLATE_NOOP("StepTexts", "【強制チェーン】")},
    {PatternNishio, QT_TRANSLATE_NOOP("StepTexts", "【ニシオ】")},
    {PatternCellForcingChains, QT_TRANSLATE_NOOP("StepTexts", "【マスの強制チェーン】")},
    {PatternRegionForcingChains, QT_TRANSLATE_NOOP("StepTexts", "【ワク･行･列の強制チェーン】")},
    {PatternDynamicContradiction, QT_TRANSLATE_NOOP("StepTexts", "【動的な背理チェーン】")},
    {PatternDynamicDoubleForcing, QT_TRANSLATE_NOOP("StepTexts", "【動的な二重チェーン】")},
    {PatternDynamicCellForcing, QT_TRANSLATE_NOOP("StepTexts", "【動的なマスの強制チェーン】")},
    {PatternDynamicRegionForcing,
     QT_TRANSLATE_NOOP("StepTexts", "【動的なワク･行･列の強制チェーン】")},
};

QString translated(const char *source)
{
    return QCoreApplication::translate("StepTexts", source);
}

QString unitsText(const std::vector<int> &units, std::size_t from, std::size_t to)
{
    QStringList texts;
    for (std::size_t i = from; i < to && i < units.size(); ++i)
        texts << UnitText(units[i]);
    if (texts.size() < 2)
        return texts.join(QString());
    const QString last = texts.takeLast();
    return texts.join(
               QCoreApplication::translate("StepTexts", "と", "between units, not the last two")) +
           QCoreApplication::translate("StepTexts", "と", "between the last two units") + last;
}

QString lockedText(const SolvingStep &step)
{
    const QString digit = DigitsText(step.Digits);
    const QString inside = UnitText(step.Units.at(0));
    const QString target = UnitText(step.Units.at(1));
    //: %1 the unit whose candidates are locked, %2 the digit, %3 the unit they lie in.
    return QCoreApplication::translate(
               "StepTexts",
               "%1で %2 が入るのは%3のマスだけです。%3のほかのマスには %2 は入りません")
        .arg(inside, digit, target);
}

QString subsetText(const SolvingStep &step, bool naked)
{
    const QString unit = UnitText(step.Units.at(0));
    const QString digits = DigitsText(step.Digits);
    const int count = int(step.Cells.size());
    if (naked)
        //: %1 the unit, %2 the number of cells (2 to 4), %3 the digits.
        return QCoreApplication::translate("StepTexts",
                                           "%1のこの%2つのマスには %3 しか入りません。%1のほかの"
                                           "マスから %3 を消せます")
            .arg(unit)
            .arg(count)
            .arg(digits);
    //: %1 the unit, %2 the digits, %3 the number of cells (2 to 4).
    return QCoreApplication::translate(
               "StepTexts",
               "%1で %2 が入るのはこの%3つのマスだけです。このマスのほかの候補を消せます")
        .arg(unit, digits)
        .arg(count);
}

// A direct form: the usual text, and the single its eliminations leave in the unit given.
QString directText(const QString &text, int unit, int digit)
{
    //: After a pointing or a hidden subset: %1 the unit, %2 the digit its eliminations leave
    //: with one cell there.
    return text +
           QCoreApplication::translate("StepTexts", "。そのため%1で %2 が入るのはこのマスだけです")
               .arg(UnitText(unit))
               .arg(digit);
}

// The units of a fish are its cover lines, then its base lines.
QString fishText(const SolvingStep &step)
{
    const std::size_t size = step.Units.size() / 2;
    //: %1 the digit, %2 the base lines, %3 the cover lines.
    return QCoreApplication::translate(
               "StepTexts", "%1 が入るのは%2では%3の中だけです。%3のほかのマスから %1 を消せます")
        .arg(DigitsText(step.Digits), unitsText(step.Units, size, step.Units.size()),
             unitsText(step.Units, 0, size));
}

QString trialText(const SolvingStep &step)
{
    const QString dead = DigitsText(step.DeadEndDigits);
    if (step.PlaceCell >= 0)
        //: %1 the digits tried, %2 the digit that the cell must hold.
        return QCoreApplication::translate(
                   "StepTexts", "このマスに %1 を仮に置くと行き詰まります。入るのは %2 です")
            .arg(dead)
            .arg(step.PlaceDigit);
    //: %1 the digits tried.
    return QCoreApplication::translate(
               "StepTexts", "このマスに %1 を仮に置くと行き詰まります。候補から %1 を消せます")
        .arg(dead);
}

// A strong link: when the first candidate is false, the second is true; a weak one: when the
// first is true, the second is false. %1 and %3 are cells, %2 and %4 digits.
QString linkText(const StepLink &link)
{
    const char *format = link.Kind == LinkKind::Strong
                             ? QT_TRANSLATE_NOOP("StepTexts", "%1が %2 でなければ、%3は %4")
                             : QT_TRANSLATE_NOOP("StepTexts", "%1が %2 なら、%3は %4 ではない");
    return translated(format)
        .arg(CellText(link.From.Cell))
        .arg(link.From.Digit)
        .arg(CellText(link.To.Cell))
        .arg(link.To.Digit);
}

// One line per link, "1. …", numbered within its chain; several chains each under a line of
// their own.
QString chainText(const std::vector<StepLink> &links)
{
    const bool severalChains = std::any_of(links.begin(), links.end(),
                                           [](const StepLink &link) { return link.Branch != 0; });
    QStringList lines;
    int branch = -1;
    int number = 0;
    for (const StepLink &link : links) {
        if (link.Branch != branch) {
            branch = link.Branch;
            number = 0;
            if (severalChains)
                //: The heading of one of several chains of a step, numbered from 1.
                lines << QCoreApplication::translate("StepTexts", "連鎖%1:").arg(branch + 1);
        }
        lines << QStringLiteral("%1. %2").arg(++number).arg(linkText(link));
    }
    return lines.join(u'\n');
}

QString bodyText(const SolvingStep &step)
{
    switch (step.Pattern) {
    case PatternFullHouse:
        //: %1 the unit, %2 the digit.
        return QCoreApplication::translate("StepTexts",
                                           "%1で空いているのはこのマスだけです。入るのは %2 です")
            .arg(UnitText(step.Units.at(0)))
            .arg(step.PlaceDigit);
    case PatternNakedSingle:
        return QCoreApplication::translate("StepTexts", "このマスに入る数字は %1 だけです")
            .arg(step.PlaceDigit);
    case PatternHiddenSingleBox:
    case PatternHiddenSingleRow:
    case PatternHiddenSingleColumn:
        //: %1 the unit, %2 the digit.
        return QCoreApplication::translate("StepTexts", "%1で %2 が入るのはこのマスだけです")
            .arg(UnitText(step.Units.at(0)))
            .arg(step.PlaceDigit);
    case PatternPointing:
    case PatternClaiming:
        return lockedText(step);
    case PatternDirectPointing:
    case PatternDirectClaiming:
        return directText(lockedText(step), step.Units.at(2), step.PlaceDigit);
    case PatternNakedPair:
    case PatternNakedTriple:
    case PatternNakedQuad:
        return subsetText(step, true);
    case PatternHiddenPair:
    case PatternHiddenTriple:
    case PatternHiddenQuad:
        return subsetText(step, false);
    case PatternDirectHiddenPair:
    case PatternDirectHiddenTriple:
        return directText(subsetText(step, false), step.Units.at(1), step.PlaceDigit);
    case PatternXWing:
    case PatternSwordfish:
    case PatternJellyfish:
        return fishText(step);
    case PatternTrial:
        return trialText(step);
    case PatternNone:
    case PatternCount:
        break;
    default:
        return TechniqueExplanation(step);
    }
    return QString();
}

} // namespace

QString PatternText(StepPattern pattern)
{
    for (const PatternLabel &label : PatternLabels) {
        if (label.Pattern == pattern)
            return translated(label.Text);
    }
    return QString();
}

QString RatingText(const TechniqueRating &rating)
{
    if (rating.Grade == TechniqueSearch)
        return translated(TechniqueNames[TechniqueSearch]);
    if (rating.Rating <= 0)
        return QString();
    return QStringLiteral("%1.%2").arg(rating.Rating / 10).arg(rating.Rating % 10);
}

// A pattern's label is the name between its marks in Japanese and the name before a colon in
// English: what is left without them is the name.
QString HardestText(const TechniqueRating &rating)
{
    QString name = PatternText(rating.Hardest);
    name.remove(u'【').remove(u'】');
    while (name.endsWith(u' ') || name.endsWith(u':'))
        name.chop(1);
    return name;
}

QString SolutionStateText(int solutions)
{
    if (solutions == 0)
        return QCoreApplication::translate("StepTexts", "解なし");
    return solutions == 1 ? QCoreApplication::translate("StepTexts", "唯一解")
                          : QCoreApplication::translate("StepTexts", "解が複数");
}

QString StepExplanation(const SolvingStep &step)
{
    if (!step.IsFound())
        return QString();
    return PatternText(step.Pattern) + NestingText(step.Nesting) + bodyText(step);
}

QString StepHeading(const SolvingStep &step)
{
    if (!step.IsFound())
        return QString();
    // The name stands alone: without the colon and space that join it to an explanation in
    // some languages.
    QString name = PatternText(step.Pattern);
    while (!name.isEmpty() && (name.back().isSpace() || name.back() == u':'))
        name.chop(1);
    if (step.Rating <= 0)
        return name;
    //: %1 the technique's name, %2 the step's rating on the difficulty scale.
    return QCoreApplication::translate("StepTexts", "%1　難易度 %2")
        .arg(name, RatingText(step.Rating));
}

QString StepDetails(const SolvingStep &step)
{
    if (!step.IsFound())
        return QString();
    const QString body = bodyText(step);
    if (step.Links.empty())
        return body;
    return body.isEmpty() ? chainText(step.Links) : body + u'\n' + chainText(step.Links);
}

QString RatingText(int tenths)
{
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}
