#include "resources/steptexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>

// Every text here is Japanese in the source and looked up in the translation under the context
// "StepTexts": a new technique or pattern needs only its row in a table below and its entry in
// the translation sources.

namespace {

// By StepTechnique, 0 unused.
constexpr std::array<const char *, 8> TechniqueNames{
    "",
    QT_TRANSLATE_NOOP("StepTexts", "マスの必然"),
    QT_TRANSLATE_NOOP("StepTexts", "ワク･行･列の必然"),
    QT_TRANSLATE_NOOP("StepTexts", "締め出し"),
    QT_TRANSLATE_NOOP("StepTexts", "二国同盟･三国同盟"),
    QT_TRANSLATE_NOOP("StepTexts", "Xウィング･ソードフィッシュ"),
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
};

QString translated(const char *source)
{
    return QCoreApplication::translate("StepTexts", source);
}

// "第3ワク", "第2行", "第7列" for units numbered as the step engine does.
QString unitText(int unit)
{
    if (unit < FirstColumnUnit)
        //: A row of the board, numbered from 1 at the top.
        return QCoreApplication::translate("StepTexts", "第%1行").arg(unit + 1);
    if (unit < FirstBoxUnit)
        //: A column of the board, numbered from 1 at the left.
        return QCoreApplication::translate("StepTexts", "第%1列").arg(unit - FirstColumnUnit + 1);
    //: A box of the board, numbered from 1 to 9 in reading order.
    return QCoreApplication::translate("StepTexts", "第%1ワク").arg(unit - FirstBoxUnit + 1);
}

// Joins "1", "3", "7" as "1、3 と 7".
QString listText(QStringList items)
{
    if (items.size() < 2)
        return items.join(QString());
    const QString last = items.takeLast();
    //: Between the items of a list but the last two: "1、3 と 7".
    const QString comma = QCoreApplication::translate("StepTexts", "、");
    //: Between the last two items of a list: "1、3 と 7".
    const QString andLast = QCoreApplication::translate("StepTexts", " と ");
    return items.join(comma) + andLast + last;
}

// "3", "3 と 7", "1、3 と 7".
QString digitsText(unsigned mask)
{
    QStringList digits;
    for (; mask != 0; mask &= mask - 1)
        digits << QString::number(std::countr_zero(mask) + 1);
    return listText(digits);
}

QString unitsText(const std::vector<int> &units, std::size_t from, std::size_t to)
{
    QStringList texts;
    for (std::size_t i = from; i < to && i < units.size(); ++i)
        texts << unitText(units[i]);
    if (texts.size() < 2)
        return texts.join(QString());
    const QString last = texts.takeLast();
    return texts.join(
               QCoreApplication::translate("StepTexts", "と", "between units, not the last two")) +
           QCoreApplication::translate("StepTexts", "と", "between the last two units") + last;
}

QString lockedText(const SolvingStep &step)
{
    const QString digit = digitsText(step.Digits);
    const QString inside = unitText(step.Units.at(0));
    const QString target = unitText(step.Units.at(1));
    //: %1 the unit whose candidates are locked, %2 the digit, %3 the unit they lie in.
    return QCoreApplication::translate(
               "StepTexts",
               "%1で %2 が入るのは%3のマスだけです。%3のほかのマスには %2 は入りません")
        .arg(inside, digit, target);
}

QString subsetText(const SolvingStep &step, bool naked)
{
    const QString unit = unitText(step.Units.at(0));
    const QString digits = digitsText(step.Digits);
    const int count = int(step.Cells.size());
    if (naked)
        //: %1 the unit, %2 the number of cells (2 or 3), %3 the digits.
        return QCoreApplication::translate("StepTexts",
                                           "%1のこの%2つのマスには %3 しか入りません。%1のほかの"
                                           "マスから %3 を消せます")
            .arg(unit)
            .arg(count)
            .arg(digits);
    //: %1 the unit, %2 the digits, %3 the number of cells (2 or 3).
    return QCoreApplication::translate(
               "StepTexts",
               "%1で %2 が入るのはこの%3つのマスだけです。このマスのほかの候補を消せます")
        .arg(unit, digits)
        .arg(count);
}

// The units of a fish are its cover lines, then its base lines.
QString fishText(const SolvingStep &step)
{
    const std::size_t size = step.Units.size() / 2;
    //: %1 the digit, %2 the base lines, %3 the cover lines.
    return QCoreApplication::translate(
               "StepTexts", "%1 が入るのは%2では%3の中だけです。%3のほかのマスから %1 を消せます")
        .arg(digitsText(step.Digits), unitsText(step.Units, size, step.Units.size()),
             unitsText(step.Units, 0, size));
}

QString trialText(const SolvingStep &step)
{
    const QString dead = digitsText(step.DeadEndDigits);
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

// "5行4列".
QString cellText(int cell)
{
    return QCoreApplication::translate("StepTexts", "%1行%2列").arg(cell / 9 + 1).arg(cell % 9 + 1);
}

// A strong link: when the first candidate is false, the second is true; a weak one: when the
// first is true, the second is false. %1 and %3 are cells, %2 and %4 digits.
QString linkText(const StepLink &link)
{
    const char *format = link.Kind == LinkKind::Strong
                             ? QT_TRANSLATE_NOOP("StepTexts", "%1が %2 でなければ、%3は %4")
                             : QT_TRANSLATE_NOOP("StepTexts", "%1が %2 なら、%3は %4 ではない");
    return translated(format)
        .arg(cellText(link.From.Cell))
        .arg(link.From.Digit)
        .arg(cellText(link.To.Cell))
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
    case PatternNakedSingle:
        return QCoreApplication::translate("StepTexts", "このマスに入る数字は %1 だけです")
            .arg(step.PlaceDigit);
    case PatternHiddenSingleBox:
    case PatternHiddenSingleRow:
    case PatternHiddenSingleColumn:
        //: %1 the unit, %2 the digit.
        return QCoreApplication::translate("StepTexts", "%1で %2 が入るのはこのマスだけです")
            .arg(unitText(step.Units.at(0)))
            .arg(step.PlaceDigit);
    case PatternPointing:
    case PatternClaiming:
        return lockedText(step);
    case PatternNakedPair:
    case PatternNakedTriple:
        return subsetText(step, true);
    case PatternHiddenPair:
    case PatternHiddenTriple:
        return subsetText(step, false);
    case PatternXWing:
    case PatternSwordfish:
        return fishText(step);
    case PatternTrial:
        return trialText(step);
    case PatternNone:
        break;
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

QString GradeText(int grade)
{
    if (grade < 1 || grade >= int(TechniqueNames.size()))
        return QString();
    //: %1 the grade, %2 the hardest technique it stands for.
    return QCoreApplication::translate("StepTexts", "%1 %2")
        .arg(grade)
        .arg(translated(TechniqueNames[size_t(grade)]));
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
    return PatternText(step.Pattern) + bodyText(step);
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
