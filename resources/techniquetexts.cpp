#include "resources/techniquetexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <bit>
#include <map>

namespace {

unsigned bitOf(int digit)
{
    return 1u << (digit - 1);
}

QString cellsText(const std::vector<int> &cells)
{
    QStringList texts;
    for (int cell : cells)
        texts << CellText(cell);
    return ListText(texts);
}

// "3行5列が 7" for a candidate taken as true, "3行5列が 7 でない" for one taken as false.
QString potentialText(const CellDigit &candidate, bool on)
{
    if (on)
        //: A candidate taken as true: %1 the cell, %2 the digit.
        return QCoreApplication::translate("StepTexts", "%1が %2")
            .arg(CellText(candidate.Cell))
            .arg(candidate.Digit);
    //: A candidate taken as false: %1 the cell, %2 the digit.
    return QCoreApplication::translate("StepTexts", "%1が %2 でない")
        .arg(CellText(candidate.Cell))
        .arg(candidate.Digit);
}

// A strong link leaves a candidate false for one true; a weak one a true for one false.
bool startsOn(const StepLink &link)
{
    return link.Kind == LinkKind::Weak;
}

// The potentials of a chain's links, in order: "3行5列が 7 でない → 3行8列が 7 → …".
QString pathText(const std::vector<StepLink> &links)
{
    if (links.empty())
        return QString();
    QStringList texts;
    texts << potentialText(links.front().From, startsOn(links.front()));
    for (const StepLink &link : links)
        texts << potentialText(link.To, link.Kind == LinkKind::Strong);
    //: Between the steps of a chain.
    return texts.join(QCoreApplication::translate("StepTexts", " → "));
}

int branchCount(const SolvingStep &step)
{
    int count = 0;
    for (const StepLink &link : step.Links)
        count = std::max(count, link.Branch + 1);
    return count;
}

// The cells of a loop or grave with more than the pair.
std::vector<int> extraCells(const SolvingStep &step)
{
    std::map<int, unsigned> masks;
    for (const CellDigit &c : step.Candidates)
        masks[c.Cell] |= bitOf(c.Digit);
    std::vector<int> extras;
    for (int cell : step.Cells) {
        if (masks[cell] & ~step.Digits)
            extras.push_back(cell);
    }
    return extras;
}

unsigned eliminatedDigits(const SolvingStep &step)
{
    unsigned digits = 0;
    for (const Elimination &e : step.Eliminations)
        digits |= bitOf(e.Digit);
    return digits;
}

// Cells are the pivot, then the two pincers.
QString wingText(const SolvingStep &step)
{
    const QString z = DigitsText(step.Digits);
    const QString pincers = cellsText({step.Cells.at(1), step.Cells.at(2)});
    if (step.Pattern == PatternXyWing)
        //: %1 the pivot cell, %2 the two pincer cells, %3 the digit, %4 the conclusion.
        return QCoreApplication::translate("StepTexts",
                                           "%1に何が入っても、%2のどちらかが %3 になります。%4")
            .arg(CellText(step.Cells.at(0)), pincers, z, ConclusionText(step));
    //: %1 the pivot cell, %2 the two pincer cells, %3 the digit, %4 the conclusion.
    return QCoreApplication::translate("StepTexts", "%1と%2のどれかが必ず %3 になります。%4")
        .arg(CellText(step.Cells.at(0)), pincers, z, ConclusionText(step));
}

QString uniquenessText(const SolvingStep &step)
{
    const QString extras = cellsText(extraCells(step));
    //: %1 the number of cells of the rectangle or loop, %2 its two digits.
    const QString opening =
        QCoreApplication::translate(
            "StepTexts", "この%1つのマスに %2 しか残らないと、%2 を入れ替えた答えがもうひと"
                         "つできてしまいます。")
            .arg(step.Cells.size())
            .arg(DigitsText(step.Digits));
    switch (step.Pattern) {
    case PatternUniqueRectangle1:
    case PatternUniqueLoop1:
        //: %1 the cell with more candidates, %2 the two digits.
        return opening + QCoreApplication::translate("StepTexts", "そのため%1には %2 は入りません")
                             .arg(extras, DigitsText(step.Digits));
    case PatternUniqueRectangle2:
    case PatternUniqueLoop2:
        //: %1 the cells with one more candidate, %2 that digit, %3 the conclusion.
        return opening +
               QCoreApplication::translate("StepTexts", "そのため%1のどれかに %2 が入ります。%3")
                   .arg(extras, DigitsText(eliminatedDigits(step)), ConclusionText(step));
    case PatternUniqueRectangle3:
    case PatternUniqueLoop3:
        //: %1 the cells with more candidates, %2 the unit, %3 the conclusion.
        return opening + QCoreApplication::translate(
                             "StepTexts",
                             "そのため%1のほかの候補は、%2のほかのマスと組んで同盟をつくります。%3")
                             .arg(extras, UnitText(step.Units.at(0)), ConclusionText(step));
    case PatternUniqueRectangle4:
    case PatternUniqueLoop4:
        //: %1 the unit, %2 the cells with more candidates, %3 the conclusion.
        return opening +
               QCoreApplication::translate("StepTexts", "%1で一方の数字が入るのは%2だけなので、%3")
                   .arg(UnitText(step.Units.at(0)), extras, ConclusionText(step));
    default:
        break;
    }
    return QString();
}

QString bugText(const SolvingStep &step)
{
    //: %1 the cells with more than two candidates, %2 their extra digits.
    const QString opening =
        QCoreApplication::translate(
            "StepTexts", "どのマスも候補が2つずつになると、答えが2通りになってしまいます。"
                         "%1のどれかには余分な候補 %2 が入ります。")
            .arg(cellsText(step.Cells), DigitsText(step.Digits));
    if (step.Pattern == PatternBug3)
        //: %1 the unit, %2 the conclusion.
        return opening + QCoreApplication::translate(
                             "StepTexts", "その候補は%1のほかのマスと組んで同盟をつくります。%2")
                             .arg(UnitText(step.Units.at(0)), ConclusionText(step));
    return opening + ConclusionText(step);
}

QString exclusionText(const SolvingStep &step)
{
    //: %1 the two or three cells, %2 the conclusion.
    return QCoreApplication::translate(
               "StepTexts",
               "%1に入る数字の組み合わせのうち、同じ数字が並ぶものと、近くのマスの候補をすべて"
               "奪うものを除くと、残る組み合わせに出てこない候補があります。%2")
        .arg(cellsText(step.Cells), ConclusionText(step));
}

QString firstPotential(const SolvingStep &step)
{
    if (step.Links.empty())
        return QString();
    return potentialText(step.Links.front().From, startsOn(step.Links.front()));
}

QString chainText(const SolvingStep &step)
{
    const QString conclusion = ConclusionText(step);
    switch (step.Pattern) {
    case PatternXCycle:
    case PatternYCycle:
    case PatternCycle:
        //: %1 the loop of the chain, %2 the conclusion.
        return QCoreApplication::translate(
                   "StepTexts",
                   "鎖が輪になっています: %1。輪の弱いつながりの両側はどちらか一方が正しいので、%2")
            .arg(pathText(step.Links), conclusion);
    case PatternXChain:
    case PatternForcingChain:
        if (step.PlaceCell >= 0)
            //: %1 the chain from the cell's digit taken as false back to it, %2 the conclusion.
            return QCoreApplication::translate("StepTexts", "%1と、鎖をたどって矛盾します。%2")
                .arg(pathText(step.Links), conclusion);
        //: %1 the chain, %2 the conclusion.
        return QCoreApplication::translate("StepTexts",
                                           "鎖の両端のどちらかは必ず正しくなります: %1。%2")
            .arg(pathText(step.Links), conclusion);
    case PatternNishio:
        //: %1 the cell, %2 the digit tried, %3 the conclusion.
        return QCoreApplication::translate(
                   "StepTexts",
                   "%1に %2 を仮に置くと、%2 の置き場所が次々に決まって行き詰まります。%3")
            .arg(CellText(step.Cells.at(0)))
            .arg(step.Candidates.at(0).Digit)
            .arg(conclusion);
    case PatternDynamicContradiction:
        //: %1 the candidate assumed, %2 the number of links, %3 the conclusion.
        return QCoreApplication::translate(
                   "StepTexts", "%1から始めると、%2 のつながりのあとで食い違いが起きます。%3")
            .arg(firstPotential(step))
            .arg(step.Links.size())
            .arg(conclusion);
    case PatternDynamicDoubleForcing:
        //: %1 the cell, %2 the digit, %3 the conclusion.
        return QCoreApplication::translate("StepTexts",
                                           "%1に %2 が入っても入らなくても同じ結論になります。%3")
            .arg(CellText(step.Cells.at(0)))
            .arg(step.Candidates.at(0).Digit)
            .arg(conclusion);
    case PatternCellForcingChains:
    case PatternDynamicCellForcing:
        //: %1 the cell, %2 the number of chains, %3 the conclusion.
        return QCoreApplication::translate(
                   "StepTexts", "%1のどの候補から始めても、%2 本の鎖が同じ結論に行き着きます。%3")
            .arg(CellText(step.Cells.at(0)))
            .arg(branchCount(step))
            .arg(conclusion);
    case PatternRegionForcingChains:
    case PatternDynamicRegionForcing:
        //: %1 the unit, %2 the digit, %3 the number of chains, %4 the conclusion.
        return QCoreApplication::translate(
                   "StepTexts",
                   "%1で %2 が入るどのマスから始めても、%3 本の鎖が同じ結論に行き着きます。%4")
            .arg(UnitText(step.Units.at(0)))
            .arg(step.Candidates.at(0).Digit)
            .arg(branchCount(step))
            .arg(conclusion);
    default:
        break;
    }
    return QString();
}

} // namespace

QString UnitText(int unit)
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

QString ListText(QStringList items)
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

QString DigitsText(unsigned mask)
{
    QStringList digits;
    for (; mask != 0; mask &= mask - 1)
        digits << QString::number(std::countr_zero(mask) + 1);
    return ListText(digits);
}

QString CellText(int cell)
{
    //: A cell of the board: %1 its row, %2 its column, both numbered from 1.
    return QCoreApplication::translate("StepTexts", "%1行%2列").arg(cell / 9 + 1).arg(cell % 9 + 1);
}

// Eliminations grouped by digit, in the order the step lists them.
QString ConclusionText(const SolvingStep &step)
{
    QStringList parts;
    if (step.PlaceCell >= 0)
        //: %1 the cell, %2 the digit it holds.
        parts << QCoreApplication::translate("StepTexts", "%1は %2 です")
                     .arg(CellText(step.PlaceCell))
                     .arg(step.PlaceDigit);
    std::vector<int> digits;
    std::map<int, std::vector<int>> cells;
    for (const Elimination &e : step.Eliminations) {
        if (cells[e.Digit].empty())
            digits.push_back(e.Digit);
        cells[e.Digit].push_back(e.Cell);
    }
    QStringList removals;
    for (int digit : digits)
        //: One digit of a list of removals: %1 the cells, %2 the digit.
        removals << QCoreApplication::translate("StepTexts", "%1から %2 を")
                        .arg(cellsText(cells[digit]))
                        .arg(digit);
    if (!removals.isEmpty())
        //: %1 the removals, joined as a list: "3行5列から 7 を消せます".
        parts << QCoreApplication::translate("StepTexts", "%1消せます").arg(ListText(removals));
    //: Between a placement and the removals of one step.
    return parts.join(QCoreApplication::translate("StepTexts", "。"));
}

QString TechniqueExplanation(const SolvingStep &step)
{
    switch (step.Technique()) {
    case TechniqueWing:
        return wingText(step);
    case TechniqueUniqueness:
        return step.Pattern >= PatternBug1 ? bugText(step) : uniquenessText(step);
    case TechniqueExclusion:
        return exclusionText(step);
    default:
        break;
    }
    return chainText(step);
}

QString NestingText(int nesting)
{
    switch (nesting) {
    case 1:
        //: A dynamic chain that uses the basic techniques inside.
        return QCoreApplication::translate("StepTexts", "（基本の手筋入り）");
    case 2:
        //: A dynamic chain that uses forcing chains inside.
        return QCoreApplication::translate("StepTexts", "（チェーン入り）");
    case 3:
        //: A dynamic chain that uses cell and region forcing chains inside.
        return QCoreApplication::translate("StepTexts", "（複数チェーン入り）");
    case 4:
        //: A dynamic chain that uses dynamic chains inside.
        return QCoreApplication::translate("StepTexts", "（動的チェーン入り）");
    default:
        break;
    }
    return QString();
}
