// Each technique of the step engine on a position where it is the easiest step: positions met on
// the way through public puzzles, as digits and the candidates earlier steps removed beyond what
// the digits rule out. And small hand-made candidate grids where a technique must not fire.
#include "model/solvers/exactsolver.h"
#include "model/solvers/stepsolver.h"
#include "model/solvers/steptechniques.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One row of the EasiestStep table. Rows are filled by position, so the field order is part of the
// table's format: moving a field here means rewriting each row. The two string views point at
// string literals, which live as long as the program.
struct TechniqueCase
{
    // Becomes the suffix of the test's name, so it must be unique within the table and made of
    // letters and digits, as GoogleTest requires of parameter names.
    const char *Name;
    std::string_view Board;   // 81 digits, 0 for an empty cell
    std::string_view Removed; // "cell:digit" pairs, candidates earlier steps removed
    StepPattern Pattern;
    // Compared for equality, so a change to the engine's rating scale has to be carried into this
    // table as well.
    int Rating;
    // Cells count row by row from 0: cell = row * 9 + column, so 73 is r9c2. A step that only
    // removes candidates has -1 here and 0 as its digit.
    int PlaceCell;
    int PlaceDigit;
    // Compared as a list, order included. The XWing row expects 64, 34, 70 and not ascending
    // cells, so a finder that reports the same eliminations in another order fails here. Bug1
    // shows that a step may carry both a placement and eliminations.
    std::vector<Elimination> Eliminations;
};

// Turns the characters '0' to '9' into the numbers 0 to 9, row by row. The text must have at least
// 81 characters, because indexing a string view checks no bounds.
BoardDigits digitsOf(std::string_view text)
{
    BoardDigits digits{};
    for (int cell = 0; cell < 81; ++cell)
        digits[cell] = static_cast<std::int8_t>(text[cell] - '0');
    return digits;
}

// The position: the rules' candidates of the digits, less those removed.
bool loadPosition(const TechniqueCase &c, CStepSolver &solver)
{
    // A first solver is loaded with the digits alone, just to work out which candidates they
    // leave. Its masks are then thinned and handed to the caller's solver, which gets digits and
    // masks in one load.
    CStepSolver rules;
    if (!rules.Load(digitsOf(c.Board)))
        return false;
    // A local copy, so the removals below leave the first solver's own masks as they were.
    DigitMasks masks = rules.Masks();
    std::istringstream in{std::string(c.Removed)};
    std::string pair;
    // Reading splits on white space, so an empty list runs the loop zero times and the position
    // keeps all the candidates its digits allow. It is also why a list broken over two string
    // literals needs a space at the end of the first: without it two pairs would run together.
    while (in >> pair) {
        const std::size_t colon = pair.find(':');
        const int cell = std::stoi(pair.substr(0, colon));
        const int digit = std::stoi(pair.substr(colon + 1));
        // Digit d is bit d - 1. "2:5" clears bit 4, value 16, in cell 2. Clearing a bit that is
        // already 0 changes nothing, so listing a candidate the digits rule out does no harm. The
        // cast brings the complement, computed as a wider unsigned int, back to the mask's 16
        // bits.
        masks[cell] &= static_cast<std::uint16_t>(~(1u << (digit - 1)));
    }
    // A refused position is reported through the result, which the test asserts before it asks for
    // a step.
    return solver.Load(digitsOf(c.Board), &masks);
}

// Needs no set-up of its own; it ties the test body below to rows of type TechniqueCase.
class EasiestStep : public ::testing::TestWithParam<TechniqueCase>
{};

} // namespace

// Runs once for each row of the table: build the position, ask for the easiest step, compare it
// with the row, then check that the candidates and links given as its explanation fit the board
// and each other.
TEST_P(EasiestStep, IsTheTechniqueWithItsRating)
{
    const TechniqueCase &c = GetParam();
    CStepSolver solver;
    // An assertion and not an expectation, since the checks that follow mean nothing on a position
    // that did not load.
    ASSERT_TRUE(loadPosition(c, solver));
    // The call names no technique. A row therefore tests two things at once: that the wanted
    // technique finds its step, and that no other step is chosen before it. If a technique is
    // added or reordered and starts to fire on one of these positions, that row fails even though
    // its own finder is unchanged.
    const SolvingStep step = solver.FindStep();
    // Comparing the names makes a failure show readable text in place of bare enum values.
    EXPECT_EQ(PatternName(step.Pattern), PatternName(c.Pattern));
    EXPECT_EQ(step.Rating, c.Rating);
    EXPECT_EQ(step.PlaceCell, c.PlaceCell);
    EXPECT_EQ(step.PlaceDigit, c.PlaceDigit);
    EXPECT_EQ(step.Eliminations, c.Eliminations);
    // What a hint shows rests on the board as it stands.
    ASSERT_FALSE(step.Candidates.empty());
    // The shift binds tighter than the &, so this reads as (mask >> (digit - 1)) & 1. For digit 3
    // the mask moves right by two places and the lowest bit tells whether the 3 is still there.
    for (const CellDigit &candidate : step.Candidates)
        EXPECT_TRUE(solver.GetCandidates(candidate.Cell) >> (candidate.Digit - 1) & 1);
    // Both ends of a link are candidates too, and each must still be present in its cell. This
    // holds for links of each kind, strong or weak.
    for (const StepLink &link : step.Links) {
        EXPECT_TRUE(solver.GetCandidates(link.From.Cell) >> (link.From.Digit - 1) & 1);
        EXPECT_TRUE(solver.GetCandidates(link.To.Cell) >> (link.To.Digit - 1) & 1);
    }
    // Links must be present exactly when the technique stands at or after TechniqueChain in the
    // enum. The check relies on the enum's order: a technique without links placed after
    // TechniqueChain, or one with links placed before it, would break it.
    EXPECT_EQ(step.Links.empty(), step.Technique() < TechniqueChain);
    // A single chain's links join up, strong and weak in turn.
    if (step.Technique() == TechniqueChain) {
        // Starts at 1 because each link is compared with the one before it. After a link from A to
        // B the next must start at B, the same cell and the same digit, and be of the other kind.
        // The first link may be of either kind.
        for (std::size_t i = 1; i < step.Links.size(); ++i) {
            EXPECT_EQ(step.Links[i].From, step.Links[i - 1].To);
            EXPECT_NE(step.Links[i].Kind, step.Links[i - 1].Kind);
        }
    }
}

// In the FullHouse row column 2 reads 7 3 9 5 2 4 1 8 from the top, so only 6 is left for r9c2,
// cell 73. Rows can also build on each other: CellForcingChains and RegionForcingChains share one
// board, but the second also lists 4:5, the very candidate the first removes, and 13:5, so that
// another step comes up. When changing a removed list, expect a different technique to become the
// easiest.
INSTANTIATE_TEST_SUITE_P(
    Techniques, EasiestStep,
    ::testing::Values(
        TechniqueCase{
            "FullHouse",
            "570068103030015060691007000053000001120080300940001270310800402080100030200040819",
            "",
            PatternFullHouse,
            10,
            73,
            6,
            {}},
        TechniqueCase{
            "HiddenSingleBox",
            "570060003030005060601007000053000001000080000900000270000800402080100030200040019",
            "",
            PatternHiddenSingleBox,
            12,
            5,
            8,
            {}},
        TechniqueCase{
            "HiddenSingleRow",
            "570068103030015060691007000053000001120080300940001270310800402080100030260040819",
            "",
            PatternHiddenSingleRow,
            15,
            59,
            6,
            {}},
        TechniqueCase{
            "HiddenSingleColumn",
            "570068103030015060601007000053000001100080300900001270310800402080100030200040819",
            "",
            PatternHiddenSingleColumn,
            15,
            19,
            9,
            {}},
        TechniqueCase{
            "DirectPointing",
            "010020600200006300763009258007090426006254000142060000328605109401930860609080030",
            "",
            PatternDirectPointing,
            17,
            27,
            5,
            {{10, 5}, {28, 5}}},
        TechniqueCase{
            "DirectHiddenPair",
            "570068103030015060691007000053000001120080300940001270310806402080100030260043819",
            "",
            PatternDirectHiddenPair,
            20,
            61,
            5,
            {{56, 5}, {58, 5}}},
        TechniqueCase{
            "NakedSingle",
            "000801000005064100060700080250000493090000070406000012010009020002570901000123000",
            "",
            PatternNakedSingle,
            23,
            16,
            3,
            {}},
        TechniqueCase{
            "DirectHiddenTriple",
            "570068103030015060691007500053000001120080300940001270310806452080100030260043819",
            "",
            PatternDirectHiddenTriple,
            25,
            63,
            4,
            {{65, 4}, {65, 7}, {67, 7}}},
        TechniqueCase{
            "Pointing",
            "600053007030700000080409203015300000008005300300007590809501030000030080203070004",
            "",
            PatternPointing,
            26,
            -1,
            0,
            {{63, 5}}},
        TechniqueCase{
            "Claiming",
            "580739000240085003370204850805003001407501380163070045050000030030050010614390508",
            "56:9 65:9",
            PatternClaiming,
            28,
            -1,
            0,
            {{57, 6}, {58, 6}, {66, 6}}},
        TechniqueCase{
            "NakedPair",
            "000453000000296000064781390045369810000528000000147000453672981090814563186935004",
            "",
            PatternNakedPair,
            30,
            -1,
            0,
            {{0, 2}, {0, 7}, {9, 7}, {18, 2}, {36, 7}, {45, 2}}},
        TechniqueCase{
            "XWing",
            "971386542805472109000159000287091304010024080400738001000905000000203000100847003",
            "19:3 19:6 20:3 20:6",
            PatternXWing,
            32,
            -1,
            0,
            {{64, 5}, {34, 5}, {70, 5}}},
        TechniqueCase{
            "HiddenPair",
            "380251407570900100002307580821090075030715800705020041208006700003072018007009250",
            "16:6 17:6",
            PatternHiddenPair,
            34,
            -1,
            0,
            {{55, 4}, {55, 9}, {57, 4}}},
        TechniqueCase{
            "NakedTriple",
            "013092460800360025000040000235984671978216543060735090089403710000109000000678000",
            "",
            PatternNakedTriple,
            36,
            -1,
            0,
            {{63, 5}, {63, 6}, {63, 7}, {72, 5}}},
        TechniqueCase{
            "Swordfish",
            "009653124513724986426981753200000641005146200164200005640010002051002460302467510",
            "57:3",
            PatternSwordfish,
            38,
            -1,
            0,
            {{63, 8}, {28, 8}, {71, 8}}},
        TechniqueCase{
            "HiddenTriple",
            "004105200002000000900823004249357060536218479718000523000501002000002000025736940",
            "8:8 17:1 17:8 54:3 63:3 71:1 71:8",
            PatternHiddenTriple,
            40,
            -1,
            0,
            {{15, 1}, {15, 6}, {15, 7}, {16, 1}, {16, 5}}},
        TechniqueCase{
            "XyWing",
            "040000081086107034001584260619375842000841695458962173795418326160709458804050010",
            "0:3 2:3",
            PatternXyWing,
            42,
            -1,
            0,
            {{73, 3}}},
        TechniqueCase{
            "XyzWing",
            "500071003000005719712349586068957031105000908000182650004516390951000860600098105",
            "1:4 3:2 37:3 37:4 43:4 79:2",
            PatternXyzWing,
            44,
            -1,
            0,
            {{73, 2}}},
        TechniqueCase{
            "UniqueRectangle1",
            "273900586861523974954786132038200769097008421100079358300105897715892643089007215",
            "",
            PatternUniqueRectangle1,
            45,
            -1,
            0,
            {{31, 1}, {31, 4}}},
        TechniqueCase{
            "UniqueRectangle2",
            "863014095050389461941065308030891540000527083508436009370058014185042037000173850",
            "38:6 56:9 74:2 74:6",
            PatternUniqueRectangle2,
            45,
            -1,
            0,
            {{35, 6}, {36, 6}}},
        TechniqueCase{
            "UniqueRectangle3",
            "200109800001078209089532160890200741002700698067980523004300982028090370900827410",
            "8:5 36:1 41:1 54:1 59:1",
            PatternUniqueRectangle3,
            46,
            -1,
            0,
            {{9, 4}}},
        TechniqueCase{
            "UniqueRectangle4",
            "016205370050008621000601590580760012061052783207180065608310257375826149100507836",
            "13:4 13:9 22:4",
            PatternUniqueRectangle4,
            45,
            -1,
            0,
            {{0, 4}, {18, 4}}},
        TechniqueCase{
            "UniqueLoop1",
            "000049750509270403407536900640080309720903040893460510054620100100094005078300004",
            "2:1 8:2 32:7 61:7 61:8 69:6 70:2 70:6 79:2",
            PatternUniqueLoop1,
            46,
            -1,
            0,
            {{32, 1}, {32, 5}}},
        TechniqueCase{
            "UniqueLoop2",
            "100802304420030050387546129093405001041000593600913240534000700910050432002304915",
            "14:7 31:6 57:6 58:6 58:8 59:8 76:7",
            PatternUniqueLoop2,
            46,
            -1,
            0,
            {{7, 7}, {53, 7}}},
        TechniqueCase{
            "UniqueLoop3",
            "001573090900824000000691007614200973728936541395417682400360009109702004030149700",
            "",
            PatternUniqueLoop3,
            48,
            -1,
            0,
            {{72, 2}}},
        TechniqueCase{
            "UniqueLoop4",
            "040005010010643008000109540080710090309504801060398050034000000690401000050900000",
            "2:2 2:7 2:8 6:2 6:7 6:9 8:3 8:6 20:2 20:7 20:8 26:2 26:7 54:8 58:7 67:7 69:3 71:3 "
            "72:8 76:7 78:3 80:3",
            PatternUniqueLoop4,
            46,
            -1,
            0,
            {{33, 6}, {35, 6}}},
        TechniqueCase{
            "NakedQuad",
            "040000090000050000806000407004080000005020700002165904007603500609070342008000070",
            "0:1 0:3 3:3 5:1 6:1 8:1 8:3 8:8 9:1 9:3 10:1 10:3 12:3 16:8 17:8 19:1 19:3 21:3 27:7 "
            "28:7 72:2 73:2 75:4 77:4",
            PatternNakedQuad,
            50,
            -1,
            0,
            {{3, 2}, {5, 2}, {12, 2}, {12, 9}, {14, 1}, {14, 2}, {14, 9}}},
        TechniqueCase{
            "Jellyfish",
            "034562700720840060068071420400000006806417230300600040047130690080706354603004100",
            "28:5 28:9 29:1 34:8 46:5 46:9 47:1 53:5 53:8 53:9 65:2 76:2 76:9",
            PatternJellyfish,
            52,
            -1,
            0,
            {{63, 9}, {30, 9}, {17, 9}}},
        TechniqueCase{
            "HiddenQuad",
            "008006070150874090007259810500000180063000940021000007085021709010093058000500021",
            "0:3 1:3 6:3 6:4 8:2 8:3 17:2 26:3 30:7 41:7 41:8 72:7",
            PatternHiddenQuad,
            54,
            -1,
            0,
            {{49, 8}}},
        TechniqueCase{
            "Bug1",
            "951726384076304100043019670630901020009267500720430961360092010092173806007640200",
            "17:5 36:8 56:5 72:8 79:5 80:5",
            PatternBug1,
            56,
            29,
            8,
            {{29, 4}, {29, 5}}},
        TechniqueCase{
            "Bug2",
            "602943000403857260500612403706030100250761034134508607027186040041005786865070012",
            "1:8 8:5 19:9 34:9",
            PatternBug2,
            57,
            -1,
            0,
            {{42, 9}, {62, 9}}},
        TechniqueCase{
            "Bug3",
            "918257634542936000763814259437192060189765423625348791370420080004000300000003040",
            "71:5 78:5 80:5 80:6",
            PatternBug3,
            58,
            -1,
            0,
            {{78, 1}, {80, 7}}},
        TechniqueCase{
            "Bug4",
            "306040058948650073507038694089576301053480967670000805065890702730065489890000506",
            "3:1 3:2 5:1 5:2 47:2 48:1 48:2 50:1 50:2 59:1 75:1 75:2 77:1 77:2",
            PatternBug4,
            57,
            -1,
            0,
            {{74, 2}, {77, 7}}},
        TechniqueCase{
            "AlignedPairExclusion",
            "700023084048060032000804090869145273417238965020697418070300846604082050080406029",
            "2:5 6:5 9:5 12:9 15:1 18:1 18:5 20:1 20:5 22:5 24:1 24:7 54:1 56:1 76:1 78:1",
            PatternAlignedPairExclusion,
            62,
            -1,
            0,
            {{72, 3}}},
        TechniqueCase{
            "XCycle",
            "070982643698034200234607090907340060040096030356028409710869304009403706463270980",
            "35:5 39:1 42:1 44:1",
            PatternXCycle,
            65,
            -1,
            0,
            {{35, 1}, {26, 1}}},
        TechniqueCase{
            "XChain",
            "107500009054007010000040070075316004413829756600754031020070000730400160540003007",
            "6:2 6:8 15:2 15:8 20:6 24:2 24:8 56:8 56:9 60:8 60:9 68:8 71:8 74:8 74:9",
            PatternXChain,
            66,
            -1,
            0,
            {{17, 2}, {26, 2}, {79, 2}}},
        TechniqueCase{
            "YCycle",
            "602943000403857260500612403706030100250761034134508607027186040041005786865070012",
            "1:8",
            PatternYCycle,
            68,
            -1,
            0,
            {{8, 5}, {19, 9}}},
        TechniqueCase{
            "Cycle",
            "060040200432106809050000416020967000600438702007200600070690020006000500203504967",
            "0:9 3:3 5:3 7:5 18:9 27:1 29:1 34:5 38:9 45:1 45:5 46:1 52:5 53:1 53:4 53:5 54:1 56:1 "
            "62:1 62:3 64:1 67:1",
            PatternCycle,
            70,
            -1,
            0,
            {{63, 8}, {46, 9}}},
        TechniqueCase{
            "ForcingChain",
            "890000006006890003203706098189020765754968321632571984020607839908035600360089050",
            "3:2 3:4 5:4 70:7 78:2",
            PatternForcingChain,
            71,
            -1,
            0,
            {{7, 1}}},
        TechniqueCase{
            "AlignedTripleExclusion",
            "090623715000158000501947000000076900609581074007039000000310608000892007083760020",
            "9:4 10:2 10:4 11:4 15:3 16:3",
            PatternAlignedTripleExclusion,
            75,
            -1,
            0,
            {{54, 4}}},
        TechniqueCase{
            "Nishio",
            "070060030300000002069030150700096000600304000800070006936708200107040003084603790",
            "2:1 10:4 12:1 12:5 12:8 13:1 14:1 14:5 15:8 16:4 16:8 21:4 33:4 35:5 37:2 40:1 42:8 "
            "44:1 44:5 44:8 66:2 69:5",
            PatternNishio,
            78,
            -1,
            0,
            {{58, 5}}},
        TechniqueCase{
            "CellForcingChains",
            "000003600001700200809600470200094000004000500000020004040001308006008140185430000",
            "28:3 29:7 30:8 34:8 36:3 37:3 43:8 45:3 46:3 47:7 48:8 52:8 58:7 61:2 63:7 64:7",
            PatternCellForcingChains,
            84,
            -1,
            0,
            {{4, 5}}},
        TechniqueCase{
            "RegionForcingChains",
            "000003600001700200809600470200094000004000500000020004040001308006008140185430000",
            "4:5 13:5 28:3 29:7 30:8 34:8 36:3 37:3 43:8 45:3 46:3 47:7 48:8 52:8 58:7 61:2 63:7 "
            "64:7",
            PatternRegionForcingChains,
            83,
            -1,
            0,
            {{14, 5}}},
        TechniqueCase{
            "DynamicContradiction",
            "002463180000020630360800000100000508020000010709000403000008049007030000005204000",
            "9:9 10:9 22:9 23:9 25:2 29:4 39:6 63:8 66:5 68:5 70:2 73:1",
            PatternDynamicContradiction,
            88,
            -1,
            0,
            {{70, 6}}},
        TechniqueCase{
            "DynamicDoubleForcing",
            "040000060209005107500000002010506020008201300000080000030869050004050900000304000",
            "4:1 4:3 4:9 35:4 46:7 47:6 73:7 73:8",
            PatternDynamicDoubleForcing,
            88,
            -1,
            0,
            {{71, 1}}},
        TechniqueCase{
            "DynamicCellForcing",
            "000900072079425030026007594700690200000050007002741008207500000010800700650074009",
            "2:8 5:8 6:6 22:3 29:8 36:3 37:3 59:6 60:8 61:1 61:6 63:3 78:8",
            PatternDynamicCellForcing,
            87,
            -1,
            0,
            {{35, 1}}},
        TechniqueCase{
            "DynamicRegionForcing",
            "100450700050009010004030008000005107060000020901200000240060800030500040016004009",
            "2:9 27:8 42:5 44:5",
            PatternDynamicRegionForcing,
            88,
            -1,
            0,
            {{31, 4}}}),
    [](const auto &info) { return std::string(info.param.Name); });

namespace {

// A candidate grid for a finder on its own: every empty cell has every digit but for the
// candidates listed, "cell:digits" ("0:12" leaves 1 and 2 in cell 0).
CStepSolver gridOf(std::initializer_list<std::pair<int, std::string_view>> cells)
{
    // All zeros, so no digit is placed and nothing is ruled out by the rules. The masks alone
    // describe the grid.
    BoardDigits digits{};
    DigitMasks masks{};
    // 511 is nine one-bits, the digits 1 to 9 all possible.
    masks.fill(511);
    for (const auto &[cell, kept] : cells) {
        // Emptied first, so the listed digits replace the full set and do not add to it. "123"
        // then gives 1 + 2 + 4 = 7. An empty text would leave the cell without candidates.
        masks[cell] = 0;
        for (char d : kept)
            masks[cell] |= static_cast<std::uint16_t>(1u << (d - '1'));
    }
    CStepSolver solver;
    // The masks go in as built, which lets a test hold just the few restricted cells its technique
    // looks at, without having to come from a real puzzle.
    solver.LoadState(digits, masks);
    return solver;
}

} // namespace

// Three corners hold only 1 and 2. If the fourth, r2c4, were also 1 or 2, the two digits could be
// swapped around the rectangle and give a second solution. So it loses both and keeps 3.
TEST(UniqueLoop, RectangleInTwoBoxesGivesTypeOne)
{
    // Rows 1 and 2, columns 1 and 4: boxes 1 and 2.
    const CStepSolver grid = gridOf({{0, "12"}, {3, "12"}, {9, "12"}, {12, "123"}});
    SolvingStep step;
    ASSERT_TRUE(FindUniqueLoop(grid, 1000, step));
    // The loop finder names a loop of four cells a rectangle and rates it 45. The longer loop of
    // the same type in the table above, UniqueLoop1, is rated 46.
    EXPECT_EQ(step.Pattern, PatternUniqueRectangle1);
    EXPECT_EQ(step.Rating, 45);
    EXPECT_EQ(step.Eliminations, (std::vector<Elimination>{{12, 1}, {12, 2}}));
}

// The same candidates as in the test before, with the lower two corners moved from row 2 to row 5.
// Each box now holds a single corner, so swapping 1 and 2 would change what the boxes contain.
// Only the number of boxes differs, so this test pins that condition alone.
TEST(UniqueLoop, RectangleInFourBoxesIsNoDeadlyPattern)
{
    // Rows 1 and 5, columns 1 and 4: four boxes, so the two digits cannot be swapped.
    const CStepSolver grid = gridOf({{0, "12"}, {3, "12"}, {36, "12"}, {39, "123"}});
    SolvingStep step;
    EXPECT_FALSE(FindUniqueLoop(grid, 1000, step));
}

// If the pivot is 1, r1c5 must be 3; if it is 2, r5c1 must be 3. One of the pincers is 3 either
// way. Cell 40, r5c5, shares column 5 with the first and row 5 with the second, so it cannot be 3.
TEST(XyWing, RemovesOnlyWhatSeesBothPincers)
{
    // Pivot r1c1 {1,2}, pincers r1c5 {1,3} and r5c1 {2,3}: 3 leaves r5c5's neighbours of both.
    const CStepSolver grid = gridOf({{0, "12"}, {4, "13"}, {36, "23"}});
    SolvingStep step;
    ASSERT_TRUE(FindXyWing(grid, 1000, step));
    // The order is checked too: the pivot comes first, then the pincers.
    EXPECT_EQ(step.Cells, (std::vector<int>{0, 4, 36}));
    EXPECT_EQ(step.Eliminations, (std::vector<Elimination>{{40, 3}}));
    // Without a third digit shared by the pincers there is no wing.
    const CStepSolver noWing = gridOf({{0, "12"}, {4, "13"}, {36, "24"}});
    // The step still holds the result of the first search, so only the return value is looked at
    // here.
    EXPECT_FALSE(FindXyWing(noWing, 1000, step));
}

// Covers a claiming step that also places a digit: the eliminations come first, and the placement
// follows from the row they thin out.
TEST(DirectClaiming, PlacesTheSingleLeftInAParallelRow)
{
    // The 5s of row 1 lie in box 1 (r1c1, r1c2); box 1 also has 5 at r2c1, whose row keeps
    // another 5 only at r2c5. Without r2c1, r2c5 is the only 5 of row 2.
    BoardDigits digits{};
    DigitMasks masks{};
    // 511 without bit 4 is 495: each cell starts with all digits except 5. The loop below then
    // gives the 5 back to the listed cells, which is shorter than naming the kept digits of the
    // other seventy.
    masks.fill(511 & ~(1u << 4));
    for (int cell : {0, 1, 9, 13, 18, 27, 36, 45, 54, 63, 72})
        masks[cell] = 511;
    CStepSolver grid;
    grid.LoadState(digits, masks);
    SolvingStep step;
    ASSERT_TRUE(FindDirectClaiming(grid, 1000, step));
    EXPECT_EQ(step.Pattern, PatternDirectClaiming);
    // Box 1 has its 5 outside row 1 in two cells, r2c1 and r3c1, so 18 goes together with 9. Only
    // the removal at 9 matters for the placement, as it leaves cell 13 the last 5 of row 2.
    EXPECT_EQ(step.Eliminations, (std::vector<Elimination>{{9, 5}, {18, 5}}));
    EXPECT_EQ(step.PlaceCell, 13);
    EXPECT_EQ(step.PlaceDigit, 5);
}

namespace {

// Where a digit may stand in a unit of a hand-made grid: everywhere else in the unit it is gone.
struct DigitPlaces
{
    int Digit;
    int Unit; // 0..8 rows, 9..17 columns, 18..26 boxes
    // Cell numbers on the whole board, 0 to 80, not positions within the unit. A cell outside the
    // unit has no effect, and an empty list removes the digit from the entire unit.
    std::vector<int> Cells;
};

// A finder on a small hand-made grid: the eliminations it makes, or none where it must not fire.
struct HandMadeCase
{
    const char *Name;
    // Called with the grid, a number and the step to fill. Finders of that shape, such as
    // FindXyzWing, go in directly; the solver's member functions go in through the small templates
    // below.
    StepFinder Find;
    std::vector<std::pair<int, std::string_view>> Cells; // as gridOf takes them
    // Applied after the cell lists and only ever takes candidates away, so it cannot give a cell a
    // digit that its own list leaves out.
    std::vector<DigitPlaces> Places;
    // Must be written in ascending order of cell, then digit, because the test sorts what the
    // finder returns but not this list.
    std::vector<Elimination> Eliminations; // empty: the technique must not fire
};

// Lists a unit's nine cells in ascending order, for units 0 to 26. Unit 13 is column 5: 4, 13, 22
// and so on.
std::vector<int> unitCells(int unit)
{
    std::vector<int> cells;
    for (int i = 0; i < 9; ++i) {
        // For a box, the unit less 18 gives the box number; its quotient by 3 picks the band of
        // rows and its remainder the band of columns. Unit 22 is box number 4, with its top left
        // cell at row 3, column 3 counted from 0, so it yields 30, 31, 32, 39, 40, 41, 48, 49, 50.
        if (unit < 9)
            cells.push_back(unit * 9 + i);
        else if (unit < 18)
            cells.push_back(i * 9 + unit - 9);
        else
            cells.push_back(((unit - 18) / 3 * 3 + i / 3) * 9 + (unit - 18) % 3 * 3 + i % 3);
    }
    return cells;
}

// Builds the grid in two passes: first the cells with a fixed set of digits, then the units in
// which a digit is confined to certain places.
CStepSolver handMadeGrid(const HandMadeCase &c)
{
    DigitMasks masks{};
    masks.fill(511);
    for (const auto &[cell, kept] : c.Cells) {
        masks[cell] = 0;
        for (char d : kept)
            masks[cell] |= static_cast<std::uint16_t>(1u << (d - '1'));
    }
    // Each entry only clears bits, so the order of entries does not matter. A cell that lies in
    // two listed units for the same digit keeps it only if both entries name it: in the XWing row,
    // cell 0 appears under row 1 and again under column 1.
    for (const DigitPlaces &p : c.Places) {
        for (int cell : unitCells(p.Unit)) {
            if (std::find(p.Cells.begin(), p.Cells.end(), cell) == p.Cells.end())
                masks[cell] &= static_cast<std::uint16_t>(~(1u << (p.Digit - 1)));
        }
    }
    CStepSolver solver;
    solver.LoadState(BoardDigits{}, masks);
    return solver;
}

// Gives a member function the shape of StepFinder. The size is a template argument because a
// finder is called with no size, so each size becomes a function of its own. The number in the
// middle is not used.
template<int Size>
bool nakedSubset(const CStepSolver &board, int, SolvingStep &step)
{
    return board.FindNakedSubset(Size, step);
}

// Looks at the places of digits and not at the contents of cells, so its rows in the table depend
// on the confined places to make the subset.
template<int Size>
bool hiddenSubset(const CStepSolver &board, int, SolvingStep &step)
{
    return board.FindHiddenSubset(Size, step);
}

// Size is the number of lines in the pattern: the table uses 2 for the X-wing and 3 for the
// swordfish.
template<int Size>
bool fish(const CStepSolver &board, int, SolvingStep &step)
{
    return board.FindFish(Size, step);
}

// A separate fixture from EasiestStep, since a parameterised fixture has one parameter type.
class HandMadePosition : public ::testing::TestWithParam<HandMadeCase>
{};

} // namespace

// Calls a single finder directly, so unlike EasiestStep it does not depend on which techniques are
// tried first.
TEST_P(HandMadePosition, FiresWithItsEliminationsOrNotAtAll)
{
    const HandMadeCase &c = GetParam();
    const CStepSolver grid = handMadeGrid(c);
    SolvingStep step;
    const bool found = c.Find(grid, 1000, step);
    // The expected list doubles as the expected answer: a non-empty one demands a hit, an empty
    // one demands none.
    EXPECT_EQ(found, !c.Eliminations.empty());
    // On a wrong hit the comparison with the empty list fails as well, and its message shows which
    // candidates the finder would have removed.
    if (found) {
        // Sorted in a copy, so a row states which candidates go and leaves the finder free in the
        // order it reports them.
        std::vector<Elimination> eliminations = step.Eliminations;
        std::sort(eliminations.begin(), eliminations.end(), [](const auto &a, const auto &b) {
            return std::pair(a.Cell, a.Digit) < std::pair(b.Cell, b.Digit);
        });
        EXPECT_EQ(eliminations, c.Eliminations);
    }
}

// Most techniques come as a hit and a near miss that differs by a cell or a digit. The confined
// places also keep the expected lists short: in the NakedPair row, without them the pair {1,2}
// would clear both digits from the seven other cells of row 1, fourteen eliminations, where now
// only the 1 of cell 8 is left. In XChainWithAWeakEnd a third 1 at r6c6 means that r5c5 and r6c4
// are no longer the only places in box 5, so the chain loses its strong link.
INSTANTIATE_TEST_SUITE_P(
    Techniques, HandMadePosition,
    ::testing::Values(
        // r1c1 and r1c5 hold {1,2}: the 1 of r1c9 goes.
        HandMadeCase{"NakedPair",
                     nakedSubset<2>,
                     {{0, "12"}, {4, "12"}},
                     {{1, 0, {0, 4, 8}}, {2, 0, {0, 4}}},
                     {{8, 1}}},
        // The same pair with nothing left to remove is no step.
        HandMadeCase{"NakedPairWithNothingToRemove",
                     nakedSubset<2>,
                     {{0, "12"}, {4, "12"}},
                     {{1, 0, {0, 4}}, {2, 0, {0, 4}}},
                     {}},
        // {1,2}, {2,3}, {1,3} in row 1: the 1 of r1c3 goes.
        HandMadeCase{"NakedTriple",
                     nakedSubset<3>,
                     {{0, "12"}, {4, "23"}, {8, "13"}},
                     {{1, 0, {0, 2, 8}}, {2, 0, {0, 4}}, {3, 0, {4, 8}}},
                     {{2, 1}}},
        // Three cells of four digits are no triple.
        HandMadeCase{"NakedTripleOfFourDigits",
                     nakedSubset<3>,
                     {{0, "12"}, {4, "23"}, {8, "14"}},
                     {{1, 0, {0, 2, 8}}, {2, 0, {0, 4}}, {3, 0, {4}}},
                     {}},
        // 1 and 2 stand in row 1 only at r1c1 and r1c5: their 3s go.
        HandMadeCase{"HiddenPair",
                     hiddenSubset<2>,
                     {{0, "123"}, {4, "123"}},
                     {{1, 0, {0, 4}}, {2, 0, {0, 4}}},
                     {{0, 3}, {4, 3}}},
        HandMadeCase{"HiddenPairWithAThirdPlace",
                     hiddenSubset<2>,
                     {{0, "123"}, {4, "123"}},
                     {{1, 0, {0, 4}}, {2, 0, {0, 4, 7}}},
                     {}},
        // The 1s of rows 1 and 5 in columns 1 and 5: the 1 of r9c1 goes.
        HandMadeCase{"XWing",
                     fish<2>,
                     {},
                     {{1, 0, {0, 4}}, {1, 4, {36, 40}}, {1, 9, {0, 36, 72}}, {1, 13, {4, 40}}},
                     {{72, 1}}},
        HandMadeCase{"XWingWithAThirdColumn",
                     fish<2>,
                     {},
                     {{1, 0, {0, 4}}, {1, 4, {36, 40, 44}}, {1, 9, {0, 36, 72}}, {1, 13, {4, 40}}},
                     {}},
        // The 1s of rows 1, 4 and 7 in columns 1, 4 and 7: the 1 of r9c1 goes.
        HandMadeCase{"Swordfish",
                     fish<3>,
                     {},
                     {{1, 0, {0, 3}},
                      {1, 3, {30, 33}},
                      {1, 6, {54, 60}},
                      {1, 9, {0, 54, 72}},
                      {1, 12, {3, 30}},
                      {1, 15, {33, 60}}},
                     {{72, 1}}},
        HandMadeCase{"SwordfishOverFourColumns",
                     fish<3>,
                     {},
                     {{1, 0, {0, 3}},
                      {1, 3, {30, 33}},
                      {1, 6, {54, 60, 62}},
                      {1, 9, {0, 54, 72}},
                      {1, 12, {3, 30}},
                      {1, 15, {33, 60}}},
                     {}},
        // Pivot r1c1 {1,2,3} with r2c2 {1,3} and r1c5 {2,3}: the 3s of r1c2 and r1c3 see all
        // three.
        HandMadeCase{
            "XyzWing", FindXyzWing, {{0, "123"}, {10, "13"}, {4, "23"}}, {}, {{1, 3}, {2, 3}}},
        HandMadeCase{"XyzWingWithoutTheCommonDigit",
                     FindXyzWing,
                     {{0, "123"}, {10, "13"}, {4, "24"}},
                     {},
                     {}},
        // r1c1 {1,2}, r1c5 {2,3}, r5c5 {3,4}, r5c9 {4,1}: r1c1 or r5c9 is 1, so r1c9 and r5c1
        // are not.
        HandMadeCase{"XyChain",
                     FindXAndYChains,
                     {{0, "12"}, {4, "23"}, {40, "34"}, {44, "14"}},
                     {},
                     {{8, 1}, {36, 1}}},
        HandMadeCase{"XyChainThatDoesNotClose",
                     FindXAndYChains,
                     {{0, "12"}, {4, "23"}, {40, "34"}, {44, "45"}},
                     {},
                     {}},
        // The 1s of row 1 at r1c1 and r1c5, of box 5 at r5c5 and r6c4: r1c1 or r6c4 is 1, so
        // r6c1 is not.
        HandMadeCase{"XChain", FindXAndYChains, {}, {{1, 0, {0, 4}}, {1, 22, {40, 48}}}, {{45, 1}}},
        HandMadeCase{"XChainWithAWeakEnd",
                     FindXAndYChains,
                     {},
                     {{1, 0, {0, 4}}, {1, 22, {40, 48, 50}}},
                     {}}),
    [](const auto &info) { return std::string(info.param.Name); });
