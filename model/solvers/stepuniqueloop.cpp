// Unique rectangles and loops. Cells that all hold the two digits a and b, closed into a loop in
// which every row, column and box holds none of them or two, could take a and b in either order
// if nothing else stood in them: a puzzle with one solution cannot end that way, so the extra
// candidates of the loop's cells keep at least one of them.
#include "model/solvers/stepcombinations.h"
#include "model/solvers/steppseudosubset.h"
#include "model/solvers/stepsolver.h"
#include "model/solvers/steptechniques.h"

#include <array>

using namespace BoardGeometry;

namespace {

// Longer loops than this are exceedingly rare and the search grows with each step.
constexpr int MaxLoopLength = 14;

struct Loop
{
    std::array<int, MaxLoopLength> Cells{};
    int Length = 0;
};

// A tenth more for each two cells a loop has past four; type 3 a tenth more for each cell of its
// subset.
int uniquenessRating(int type, int length, int subsetSize)
{
    const int rating = 45 + (length - 4) / 2;
    return type == 3 ? rating + subsetSize : rating;
}

class CLoopSearch
{
public:
    CLoopSearch(const CStepSolver &board, unsigned pair, int limit)
        : Board(board)
        , Pair(pair)
        , Limit(limit)
        , Cells(board.DigitPlaces(lowestDigit(pair)) &
                board.DigitPlaces(lowestDigit(pair & (pair - 1))))
    {}

    // The lowest-rated step of any loop on the two digits.
    bool Find(SolvingStep &step)
    {
        Best = &step;
        Cells.ForEach([&](int start) {
            Path.Cells[0] = start;
            Path.Length = 1;
            UnitCounts.fill(0);
            countUnits(start, 1);
            Extend(start);
        });
        return Found;
    }

private:
    void countUnits(int cell, int by)
    {
        UnitCounts[rowUnit(cell)] += by;
        UnitCounts[columnUnit(cell)] += by;
        UnitCounts[boxUnit(cell)] += by;
    }

    bool fits(int cell) const
    {
        return UnitCounts[rowUnit(cell)] < 2 && UnitCounts[columnUnit(cell)] < 2 &&
               UnitCounts[boxUnit(cell)] < 2;
    }

    bool onPath(int cell) const
    {
        for (int i = 0; i < Path.Length; ++i) {
            if (Path.Cells[i] == cell)
                return true;
        }
        return false;
    }

    // Types 1, 3 and 4 have at most two cells with more than the pair; type 2 any number, when
    // they all have the same one digit more. Nothing else can give a step, so the search stops.
    bool extrasAllowed(int next) const
    {
        const unsigned own = Board.GetCandidates(next);
        if (own == Pair)
            return true;
        int extras = 1;
        unsigned common = own;
        for (int i = 0; i < Path.Length; ++i) {
            const unsigned c = Board.GetCandidates(Path.Cells[i]);
            if (c != Pair) {
                ++extras;
                common = c == common ? common : 0;
            }
        }
        return extras <= 2 || (common != 0 && bitCount(common & ~Pair) == 1);
    }

    // Every loop is found from its lowest cell, and in one direction only.
    void Extend(int last)
    {
        const int start = Path.Cells[0];
        if (Path.Length >= 4 && Path.Length % 2 == 0 && closes(last, start) &&
            Path.Cells[1] < Path.Cells[Path.Length - 1] && allUnitsPaired())
            Judge();
        if (Path.Length == MaxLoopLength || uniquenessRating(1, Path.Length + 2, 0) >= Limit)
            return;
        (CellSets::Peers[last] & Cells).ForEach([&](int next) {
            if (next <= start || onPath(next) || !fits(next) || !extrasAllowed(next))
                return;
            Path.Cells[Path.Length++] = next;
            countUnits(next, 1);
            Extend(next);
            countUnits(next, -1);
            --Path.Length;
        });
    }

    static bool closes(int last, int start) { return CellSets::Peers[last].Has(start); }

    // Each unit holds none of the loop's cells or two that take different digits of the pair
    // going round it: cells an odd number of steps apart.
    bool allUnitsPaired() const
    {
        for (int count : UnitCounts) {
            if (count != 0 && count != 2)
                return false;
        }
        std::array<int, UnitCount> firstAt;
        firstAt.fill(-1);
        for (int i = 0; i < Path.Length; ++i) {
            for (int unit : BoardGeometry::UnitsOfCell[Path.Cells[i]]) {
                if (firstAt[unit] < 0)
                    firstAt[unit] = i;
                else if ((i - firstAt[unit]) % 2 == 0)
                    return false;
            }
        }
        return true;
    }

    void Judge()
    {
        std::vector<int> extras;
        for (int i = 0; i < Path.Length; ++i) {
            if (Board.GetCandidates(Path.Cells[i]) != Pair)
                extras.push_back(Path.Cells[i]);
        }
        SolvingStep step;
        int type = 0;
        if (extras.empty())
            return;
        if (extras.size() == 1)
            type = typeOne(extras[0], step);
        else if (!(type = typeTwo(extras, step)) && !(type = typeFour(extras, step)))
            type = typeThree(extras, step);
        if (type == 0 || step.Rating >= Limit)
            return;
        const int first = Path.Length == 4 ? PatternUniqueRectangle1 : PatternUniqueLoop1;
        step.Pattern = static_cast<StepPattern>(first + type - 1);
        step.Digits = static_cast<std::uint16_t>(Pair);
        step.Cells.assign(Path.Cells.begin(), Path.Cells.begin() + Path.Length);
        step.Candidates = Board.CandidatesIn(step.Cells, 511);
        Limit = step.Rating;
        *Best = std::move(step);
        Found = true;
    }

    int rated(SolvingStep &step, int type, int subsetSize) const
    {
        step.Rating = uniquenessRating(type, Path.Length, subsetSize);
        return type;
    }

    // Only one cell has more: the two digits leave it.
    int typeOne(int extra, SolvingStep &step) const
    {
        for (unsigned d = Pair; d != 0; d &= d - 1)
            step.Eliminations.push_back({extra, lowestDigit(d)});
        return rated(step, 1, 0);
    }

    // The cells with more all have one more digit, the same: one of them holds it, so it leaves
    // every cell that sees them all.
    int typeTwo(const std::vector<int> &extras, SolvingStep &step) const
    {
        const unsigned more = Board.GetCandidates(extras[0]) & ~Pair;
        if (bitCount(more) != 1)
            return 0;
        CellSet seen = Board.DigitPlaces(lowestDigit(more));
        for (int cell : extras) {
            if ((Board.GetCandidates(cell) & ~Pair) != more)
                return 0;
            seen &= CellSets::Peers[cell];
        }
        if (seen.IsEmpty())
            return 0;
        seen.ForEach([&](int cell) { step.Eliminations.push_back({cell, lowestDigit(more)}); });
        return rated(step, 2, 0);
    }

    // Two cells with more share a unit in which one of the two digits can stand only there: the
    // one of them that does not take its extra candidates takes that digit, never the other.
    int typeFour(const std::vector<int> &extras, SolvingStep &step) const
    {
        if (extras.size() != 2)
            return 0;
        const CellSet both = CellSet::Of(extras[0]) | CellSet::Of(extras[1]);
        for (int unit = 0; unit < UnitCount; ++unit) {
            if (!CellSets::Units[unit].Contains(both))
                continue;
            for (unsigned d = Pair; d != 0; d &= d - 1) {
                const unsigned bit = d & (0u - d);
                const int locked = lowestDigit(bit);
                const int other = lowestDigit(Pair & ~bit);
                if ((Board.DigitPlaces(locked) & CellSets::Units[unit]) != both)
                    continue;
                step.Eliminations = {{extras[0], other}, {extras[1], other}};
                step.Units = {unit};
                return rated(step, 4, 0);
            }
        }
        return 0;
    }

    // The cells with more share a unit; their extra digits act as one cell there, which with
    // other cells of the unit forms a naked subset.
    int typeThree(const std::vector<int> &extras, SolvingStep &step) const
    {
        CellSet cells;
        unsigned more = 0;
        for (int cell : extras) {
            cells.Add(cell);
            more |= Board.GetCandidates(cell) & ~Pair;
        }
        int maxSize = 0;
        while (maxSize < 8 && uniquenessRating(3, Path.Length, maxSize + 1) < Limit)
            ++maxSize;
        PseudoSubset subset;
        if (!FindPseudoSubset(Board, cells, more, maxSize, subset))
            return 0;
        step.Units = {subset.Unit};
        step.Eliminations = std::move(subset.Removed);
        return rated(step, 3, subset.Size);
    }

    const CStepSolver &Board;
    const unsigned Pair;
    int Limit;
    const CellSet Cells; // the cells that hold both digits
    Loop Path;
    std::array<int, UnitCount> UnitCounts{};
    SolvingStep *Best = nullptr;
    bool Found = false;
};

} // namespace

bool FindUniqueLoop(const CStepSolver &board, int limit, SolvingStep &step)
{
    bool found = false;
    ForEachSubset(511, 2, [&](unsigned pair) {
        CLoopSearch search(board, pair, limit);
        if (search.Find(step)) {
            found = true;
            limit = step.Rating;
        }
        return false;
    });
    return found;
}
