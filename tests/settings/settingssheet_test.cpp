/*
 * Works the settings dialog as a user would and checks what reaches the global theSettings. A
 * CModalScript holds prepared answers; when EditSettings opens the modal sheet, the test's answer
 * clicks controls on the pages and returns the code to close with. Edits stay in the pages until
 * OK, so several tests run the sheet once cancelled and once confirmed. The colour page is also
 * tested alone by reading the pixels of its preview, and the colour presets are measured for
 * contrast and for their distance as colour-blind people see them.
 */
#include "settings/colorsample.h"
#include "settings/dialogids.h"
#include "settings/ppassist.h"
#include "settings/ppcolorcust.h"
#include "settings/ppeditmode.h"
#include "settings/ppregistfile.h"
#include "settings/ppsave.h"
#include "settings/settings.h"
#include "toolkit/helpviewer.h"
#include "toolkit/modalscript.h"
#include "toolkit/propertysheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

#include <functional>
#include <map>

namespace {

// Colours that tell each other apart, in field order.
constexpr std::array<COLORREF, ColorCount> TestColors = {
    0xF0F0F0, 0x000010, 0x000020, 0x003000, 0x000040, 0x0000A0, 0x00A000,
    0x0000F0, 0xF000F0, 0xF0F000, 0x705030, 0x60A0E0, 0xA06010, 0x1010C0,
};
// Positions in TestColors, the presets and GetColor. The order has to follow the colour fields of
// CSettings, or the tests would look up another colour than they name.
enum ColorIndex
{
    BG,
    FRAME,
    NUMBER,
    CONST,
    COMPFRAME,
    COMPNUMBER,
    COMPCONST,
    DUP,
    EMPH,
    CURSOR,
    NOTE,
    HINTCELL,
    HINTCANDIDATE,
    HINTREMOVED
};

// A settings record far from the defaults, with bits no page knows about.
CSettings unusualSettings()
{
    CSettings settings;
    settings.Flags = ShowDeadEnd | DisableIllegal | AskSave | DblClickErase | ShowStatusBar | 0x80 |
                     0x200 | 0x4000 | 0x80000000u;
    settings.SaveMode(SaveCompleted);
    for (int i = 0; i < ColorCount; ++i)
        settings.SetColor(i, TestColors[size_t(i)]);
    return settings;
}

// SaveMode(-1) reads the mode through the call that also sets it, which is why the records are not
// const.
void expectSameSettings(CSettings &actual, CSettings &expected)
{
    EXPECT_EQ(actual.Flags, expected.Flags);
    EXPECT_EQ(actual.SaveMode(-1), expected.SaveMode(-1));
    for (int i = 0; i < ColorCount; ++i)
        EXPECT_EQ(actual.GetColor(i), expected.GetColor(i)) << "colour " << i;
}

CPropertySheet &sheetOf(CDialog &dialog)
{
    return dynamic_cast<CPropertySheet &>(dialog);
}

// Brings the page to the front first, so the control is on screen when it is clicked. A missing
// control is recorded as a failure and null is returned; clickOn tests for that, while other
// callers rely on the control being there.
template<class T = QWidget>
T *pageControl(CDialog &dialog, int page, int id)
{
    CPropertySheet &sheet = sheetOf(dialog);
    EXPECT_TRUE(sheet.SetActivePage(page));
    T *control = sheet.GetPage(page)->Control<T>(id);
    EXPECT_NE(control, nullptr) << "page " << page << " control " << id;
    return control;
}

// Clicks near the left edge at half height, where a check box or radio button has its mark. Qt
// does not count a click beyond the label, so the middle of a wide box could miss.
void clickOn(CDialog &dialog, int page, int id)
{
    if (auto *button = pageControl<QAbstractButton>(dialog, page, id))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

class SettingsSheet : public ::testing::Test
{
protected:
    // EditSettings works on the global record, so it is copied first, filled with unusual values,
    // and put back for the tests that follow.
    SettingsSheet()
        : saved(theSettings)
    {
        theSettings = unusualSettings();
    }
    ~SettingsSheet() override { theSettings = saved; }

    int runSheet(std::function<int(CDialog &)> user)
    {
        // The answer must be queued first: EditSettings opens a modal dialog and does not return
        // until it is closed.
        script.AnswerDialog(std::move(user));
        return theSettings.EditSettings(nullptr);
    }

    CSettings saved;
    CModalScript script;
};

TEST_F(SettingsSheet, FivePagesInTabOrderAndOkAtOnceChangesNothing)
{
    CSettings expected = unusualSettings();
    EXPECT_EQ(runSheet([](CDialog &d) {
                  CPropertySheet &sheet = sheetOf(d);
                  EXPECT_EQ(d.windowTitle(), "設定");
                  EXPECT_EQ(sheet.GetActiveIndex(), 0);
                  const char *captions[] = {"保存", "解答補助", "表示色", "編集", "関連付け"};
                  const char *classes[] = {"CPPSave", "CPPAssist", "CPPColorCust", "CPPEditMode",
                                           "CPPRegistFile"};
                  const bool help[] = {true, true, false, false, true};
                  EXPECT_EQ(sheet.GetPageCount(), 5);
                  for (int i = 0; i < 5; ++i) {
                      CPropertyPage *page = sheet.GetPage(i);
                      EXPECT_EQ(page->Caption(), captions[i]);
                      EXPECT_STREQ(page->metaObject()->className(), classes[i]);
                      EXPECT_EQ(page->HasHelp(), help[i]);
                  }
                  EXPECT_TRUE(sheet.HelpButton()->isEnabled());
                  EXPECT_EQ(d.findChildren<QDialogButtonBox *>().value(0)->buttons().size(), 3)
                      << "OK, Cancel and Help, no Apply";
                  return IDOK;
              }),
              IDOK);
    // OK without a change still confirms the whole record, and the flag bits that have no check
    // box must survive that.
    expectSameSettings(theSettings, expected);
}

TEST_F(SettingsSheet, PagesShowTheSettings)
{
    runSheet([](CDialog &d) {
        EXPECT_TRUE(pageControl<QRadioButton>(d, 0, Idc::SaveCompletedRadio)->isChecked());
        EXPECT_FALSE(pageControl<QCheckBox>(d, 0, Idc::AutoSaveCheck)->isChecked());
        EXPECT_TRUE(pageControl<QCheckBox>(d, 0, Idc::AskSaveCheck)->isChecked());
        EXPECT_FALSE(pageControl<QCheckBox>(d, 1, Idc::ShowDuplicateCheck)->isChecked());
        EXPECT_TRUE(pageControl<QCheckBox>(d, 1, Idc::ShowDeadEndCheck)->isChecked());
        EXPECT_TRUE(pageControl<QCheckBox>(d, 1, Idc::DisableIllegalCheck)->isChecked());
        EXPECT_TRUE(pageControl<QCheckBox>(d, 3, Idc::DblClickEraseCheck)->isChecked());
        EXPECT_FALSE(pageControl<QCheckBox>(d, 3, Idc::ConfirmDeleteCheck)->isChecked());
        auto *assist = sheetOf(d).GetPage(1);
        EXPECT_LT(assist->Control(Idc::ShowDuplicateCheck)->y(),
                  assist->Control(Idc::ShowDeadEndCheck)->y());
        EXPECT_EQ(pageControl<QRadioButton>(d, 0, Idc::TimeTrialRadio)->text(),
                  "ﾀｲﾑﾄﾗｲｱﾙ ﾓｰﾄﾞ （答えは保存しない）");
        EXPECT_EQ(pageControl<QPushButton>(d, 4, Idc::RegistFile)->text(),
                  "kelro ファイルを関連付ける");
        return IDCANCEL;
    });
}

// Ties a check box to its flag. Page is the tab index: 0 for saving, 1 for the solving aids, 3 for
// editing; the colour page at 2 and the file type page at 4 have no entries.
struct FlagControl
{
    int Page;
    int Id;
    std::uint32_t Bit;
};

const FlagControl FlagControls[] = {
    {0, Idc::AutoSaveCheck, AutoSave},
    {0, Idc::AskSaveCheck, AskSave},
    {1, Idc::ShowDuplicateCheck, ShowDuplicate},
    {1, Idc::ShowDeadEndCheck, ShowDeadEnd},
    {1, Idc::DisableIllegalCheck, DisableIllegal},
    {1, Idc::DblClickNinthCheck, DblClickNinth},
    {1, Idc::NoEmphasisDoneCheck, NoEmphasisDone},
    {3, Idc::ConfirmDeleteCheck, ConfirmDelete},
    {3, Idc::DblClickEraseCheck, DblClickErase},
    {3, Idc::UseQuestionCheck, UseQuestion},
    {3, Idc::CursorAdvanceCheck, CursorAdvance},
};

TEST_F(SettingsSheet, EachCheckBoxTogglesItsFlagAndNothingElse)
{
    for (const FlagControl &c : FlagControls) {
        // The run before ended with OK and left its change in the record, so it is reset for each
        // control.
        theSettings = unusualSettings();
        runSheet([&c](CDialog &d) {
            clickOn(d, c.Page, c.Id);
            return IDOK;
        });
        // The exclusive or covers both directions: AskSave starts on, so its click has to clear
        // the bit, while AutoSave starts off and has to be set. A change in another bit fails the
        // test too.
        EXPECT_EQ(theSettings.Flags, unusualSettings().Flags ^ c.Bit) << "control " << c.Id;
        EXPECT_EQ(theSettings.SaveMode(-1), SaveCompleted);
    }
}

TEST_F(SettingsSheet, ChoosingTimeTrialStoresSaveModeTwoOnOkOnly)
{
    runSheet([](CDialog &d) {
        clickOn(d, 0, Idc::TimeTrialRadio);
        return IDCANCEL;
    });
    EXPECT_EQ(theSettings.SaveMode(-1), SaveCompleted);
    runSheet([](CDialog &d) {
        clickOn(d, 0, Idc::TimeTrialRadio);
        sheetOf(d).SetActivePage(2); // leaving the page reads it back
        return IDOK;
    });
    EXPECT_EQ(theSettings.SaveMode(-1), TimeTrial);
    EXPECT_EQ(theSettings.Flags, unusualSettings().Flags);
}

TEST_F(SettingsSheet, CancelKeepsEverythingChangedOnEveryPage)
{
    // Queued because the change button opens a colour picker. AllAnswered at the end shows that
    // the picker did open, so there was a real change for Escape to discard.
    script.AnswerColorDialog(0x123456);
    CSettings expected = unusualSettings();
    runSheet([](CDialog &d) {
        clickOn(d, 0, Idc::SaveAllRadio);
        for (const FlagControl &c : FlagControls)
            clickOn(d, c.Page, c.Id);
        clickOn(d, 2, Idc::ChangeColor);
        clickOn(d, 2, Idc::DefaultColorsButton);
        QTest::keyClick(&d, Qt::Key_Escape);
        return 0;
    });
    expectSameSettings(theSettings, expected);
    EXPECT_TRUE(script.AllAnswered());
}

TEST_F(SettingsSheet, RestoringTheDefaultColoursKeepsFlagsAndModeAndStoresOnOk)
{
    int chosen = -1;
    runSheet([&chosen](CDialog &d) {
        pageControl<QComboBox>(d, 2, Idc::ColorList)->setCurrentIndex(CURSOR);
        clickOn(d, 2, Idc::DefaultColorsButton);
        // Copied out while the sheet is still open, since the page belongs to it. The cast holds
        // because another test checks that page 2 is a CPPColorCust.
        chosen = static_cast<CPPColorCust *>(sheetOf(d).GetPage(2))->m_nColor;
        return IDOK;
    });
    EXPECT_EQ(chosen, CURSOR) << "the colour being edited stays";
    for (int i = 0; i < ColorCount; ++i)
        EXPECT_EQ(theSettings.GetColor(i), DefaultColors[size_t(i)]) << "colour " << i;
    EXPECT_EQ(theSettings.Flags, unusualSettings().Flags);
    EXPECT_EQ(theSettings.SaveMode(-1), SaveCompleted);
}

TEST_F(SettingsSheet, DarkColoursAreStoredOnOkWithTheHintColourAndUndoneByTheDefaults)
{
    runSheet([](CDialog &d) {
        clickOn(d, 2, Idc::DarkColorsButton);
        return IDOK;
    });
    for (int i = 0; i < ColorCount; ++i)
        EXPECT_EQ(theSettings.GetColor(i), DarkColors[size_t(i)]) << "colour " << i;
    EXPECT_EQ(theSettings.HintCell, DarkHintCell);
    EXPECT_EQ(theSettings.Flags, unusualSettings().Flags);

    runSheet([](CDialog &d) {
        clickOn(d, 2, Idc::DefaultColorsButton);
        return IDOK;
    });
    for (int i = 0; i < ColorCount; ++i)
        EXPECT_EQ(theSettings.GetColor(i), DefaultColors[size_t(i)]) << "colour " << i;
    EXPECT_EQ(theSettings.HintCell, DefaultHintCell);
}

TEST_F(SettingsSheet, DarkColoursAreForgottenOnCancel)
{
    CSettings expected = theSettings;
    runSheet([](CDialog &d) {
        clickOn(d, 2, Idc::DarkColorsButton);
        return IDCANCEL;
    });
    expectSameSettings(theSettings, expected);
}

// WCAG's relative luminance and contrast ratio.
double luminance(COLORREF color)
{
    // Red is the lowest byte of a COLORREF, so the loop meets red, green and blue in the order of
    // the weights. The power term undoes the display curve first; 0xFFFFFF gives 1, and pure red,
    // 0x0000FF, gives 0.2126.
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = ((color >> (8 * i)) & 0xFF) / 255.0;
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

double contrast(COLORREF a, COLORREF b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour is divided by the darker, so the argument order does not matter. Adding
    // 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05, or 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(DarkColors, EveryDigitColourIsReadableOnEveryFillItMeets)
{
    enum
    {
        Back = 0,
        Frame = 1,
        Number = 2,
        Given = 3,
        Duplicate = 7,
        Emphasis = 8,
        Cursor = 9,
        Note = 10
    };
    const COLORREF fills[] = {DarkColors[Back], DarkColors[Duplicate], DarkColors[Emphasis],
                              DarkColors[Cursor], DarkHintCell};
    // 5 and 6 are the number and the given of a finished board. On the coloured fills a ratio of 3
    // is enough, WCAG's level for large text; on the ground it has to reach 4.5, the level for
    // normal text.
    for (const int text : {int(Number), int(Given), 5, 6, int(Note)}) {
        for (const COLORREF fill : fills)
            EXPECT_GE(contrast(DarkColors[size_t(text)], fill), 3.0)
                << "colour " << text << " on " << std::hex << fill;
        EXPECT_GE(contrast(DarkColors[size_t(text)], DarkColors[Back]), 4.5) << "colour " << text;
    }
    EXPECT_GE(contrast(DarkColors[Frame], DarkColors[Back]), 4.5) << "the grid";
    EXPECT_LT(luminance(DarkColors[Back]), 0.05) << "a dark ground";
}

TEST_F(SettingsSheet, ColourBlindPresetDesktopColoursAndShapesAreStoredOnOkOnly)
{
    runSheet([](CDialog &d) {
        clickOn(d, 2, Idc::ColorBlindColorsButton);
        clickOn(d, 2, Idc::MarkShapesCheck);
        return IDCANCEL;
    });
    EXPECT_EQ(theSettings.MarkShapes, 0);
    EXPECT_EQ(theSettings.GetColor(0), TestColors[0]);

    runSheet([](CDialog &d) {
        clickOn(d, 2, Idc::ColorBlindColorsButton);
        clickOn(d, 2, Idc::MarkShapesCheck);
        return IDOK;
    });
    for (int i = 0; i < ColorCount; ++i)
        EXPECT_EQ(theSettings.GetColor(i), ColorBlindColors[size_t(i)]) << "colour " << i;
    EXPECT_EQ(theSettings.HintCell, ColorBlindHintCell);
    EXPECT_EQ(theSettings.MarkShapes, 1);
    EXPECT_EQ(theSettings.FollowDesktop, 0);
    EXPECT_EQ(theSettings.Flags, unusualSettings().Flags);

    // The third run opens on what the second stored and switches the desktop colours on. The
    // record's own colours must stay, so that they are there when the switch goes off again.
    runSheet([](CDialog &d) {
        EXPECT_TRUE(pageControl<QCheckBox>(d, 2, Idc::MarkShapesCheck)->isChecked());
        clickOn(d, 2, Idc::FollowDesktopCheck);
        return IDOK;
    });
    EXPECT_EQ(theSettings.FollowDesktop, 1);
    EXPECT_EQ(theSettings.GetColor(0), ColorBlindColors[0]) << "the own colours are kept";
}

// Machado, Oliveira and Fernandes' simulation of dichromats on linear RGB.
COLORREF seenBy(const double (&matrix)[3][3], COLORREF color)
{
    // The matrices apply to linear light, so the stored value is freed from its display curve
    // here, and gamma puts the curve back after the matrix.
    const auto linear = [](double c) {
        c /= 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto gamma = [](double v) {
        // The matrix can leave the range: pure green under Protanopia gives 1.052583 for red and
        // -0.048116 for blue. Unclamped, a result above 255 or below 0 would spill into the
        // neighbouring bytes when shifted into place.
        v = std::clamp(v, 0.0, 1.0);
        return int(
            std::lround(255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055)));
    };
    const double rgb[3] = {linear(color & 0xFF), linear((color >> 8) & 0xFF),
                           linear((color >> 16) & 0xFF)};
    COLORREF seen = 0;
    for (int row = 0; row < 3; ++row) {
        const double v =
            matrix[row][0] * rgb[0] + matrix[row][1] * rgb[1] + matrix[row][2] * rgb[2];
        seen |= COLORREF(gamma(v)) << (8 * row);
    }
    return seen;
}

// Straight-line distance between the byte triples, from 0 up to about 442 for black and white. For
// scale, 20 steps in each of the three channels give 34.6 and 21 give 36.4.
double distance(COLORREF a, COLORREF b)
{
    double sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const double d = double((a >> shift) & 0xFF) - double((b >> shift) & 0xFF);
        sum += d * d;
    }
    return std::sqrt(sum);
}

TEST(ColorBlindColors, MarksStayApartForRedGreenBlindnessAndDigitsReadable)
{
    constexpr double Deuteranopia[3][3] = {{0.367322, 0.860646, -0.227968},
                                           {0.280085, 0.672501, 0.047413},
                                           {-0.011820, 0.042940, 0.968881}};
    constexpr double Protanopia[3][3] = {{0.152286, 1.052583, -0.204868},
                                         {0.114503, 0.786281, 0.099216},
                                         {-0.003882, -0.048116, 1.051998}};
    const auto &c = ColorBlindColors;
    // A mix of the hint colour and the ground serves as a sixth fill and has to stay apart from
    // the two it is made of.
    const COLORREF hintUnit = MixColors(ColorBlindHintCell, c[BG]);
    const COLORREF fills[] = {c[BG], c[DUP], c[EMPH], c[CURSOR], ColorBlindHintCell, hintUnit};
    for (const auto *matrix : {&Deuteranopia, &Protanopia}) {
        for (size_t i = 0; i < std::size(fills); ++i) {
            for (size_t j = i + 1; j < std::size(fills); ++j)
                EXPECT_GT(distance(seenBy(*matrix, fills[i]), seenBy(*matrix, fills[j])), 35.0)
                    << std::hex << fills[i] << " and " << fills[j];
        }
    }
    // The given blue and the completed orange stay apart too.
    EXPECT_GT(distance(seenBy(Deuteranopia, c[COMPCONST]), seenBy(Deuteranopia, c[COMPNUMBER])),
              100.0);
    for (const int text : {int(NUMBER), int(CONST)}) {
        for (const COLORREF fill : fills)
            EXPECT_GE(contrast(c[size_t(text)], fill), 3.0) << text << " on " << std::hex << fill;
    }
    EXPECT_GE(contrast(c[COMPNUMBER], c[BG]), 3.0);
}

// What a hint draws stays readable with every preset: the struck-out candidates on the ground and
// on the hint's cells, the numbers of a chain's links and the used candidates on their colour,
// the links over the hint's cells.
TEST(HintColors, ReadableInEveryPreset)
{
    for (const auto &colors : {DefaultColors, DarkColors, ColorBlindColors}) {
        const COLORREF back = colors[BG];
        const COLORREF cell = colors[HINTCELL];
        EXPECT_GE(contrast(colors[HINTREMOVED], back), 4.5);
        EXPECT_GE(contrast(colors[HINTREMOVED], cell), 3.0);
        EXPECT_GE(contrast(back, colors[HINTCANDIDATE]), 4.5);
        EXPECT_GE(contrast(colors[HINTCANDIDATE], cell), 3.0);
    }
}

TEST_F(SettingsSheet, HelpButtonOpensThePageTopic)
{
    // The folder comes in as a compile-time macro. Opened addresses go to the script, which lists
    // them in the order of the clicks.
    SetHelpFolders({QStringLiteral(KELRO_HELP_DIR)});
    runSheet([](CDialog &d) {
        CPropertySheet &sheet = sheetOf(d);
        // These are the pages that offer help; page 2 offers none, and its turn checks only that
        // the button is disabled.
        for (const int page : {0, 1, 4}) {
            sheet.SetActivePage(page);
            QTest::mouseClick(sheet.HelpButton(), Qt::LeftButton);
        }
        sheet.SetActivePage(2);
        EXPECT_FALSE(sheet.HelpButton()->isEnabled());
        return IDCANCEL;
    });
    ASSERT_EQ(script.OpenedUrls().size(), 3u);
    EXPECT_EQ(script.OpenedUrls()[0].fileName(), "settings.html");
    EXPECT_EQ(script.OpenedUrls()[0].fragment(), "save");
    EXPECT_EQ(script.OpenedUrls()[1].fragment(), "assist");
    EXPECT_EQ(script.OpenedUrls()[2].fragment(), "regist");
}

// The colour page on its own, opened as the sheet opens it.
class ColorPage : public ::testing::Test
{
protected:
    ColorPage()
    {
        // The colours go in before the page is made active, because the swatch is expected to show
        // them from the start, on the first entry of the list.
        page.m_crColors = TestColors;
        page.OnSetActive();
        page.show();
    }

    // The preview as painted on the screen, in client coordinates.
    QImage preview() const
    {
        // The grab includes the widget's frame; cutting out the contents rectangle makes (0, 0)
        // the first pixel inside it, the origin of the coordinates in these tests.
        const QImage image = page.m_sample->grab().toImage();
        return image.copy(page.m_sample->contentsRect());
    }

    static COLORREF at(const QImage &image, int x, int y) { return fromQColor(image.pixel(x, y)); }

    // How many pixels of each colour the inside of a cell holds, away from the grid lines.
    static std::map<COLORREF, int> cellColors(const QImage &image, int left, int cell)
    {
        std::map<COLORREF, int> colors;
        // Cells are 12 pixels apart with a line on each side, and the board's top line lies at y
        // 10. Taking 9 by 9 pixels from 2 past the line keeps off the 3-pixel lines as well. Cell
        // 40, in row 4 and column 4 of the left board at 20, is read from x 70 to 78 and y 60 to
        // 68.
        const int x0 = left + 2 + 12 * (cell % 9);
        const int y0 = 12 + 12 * (cell / 9);
        for (int y = y0; y < y0 + 9; ++y) {
            for (int x = x0; x < x0 + 9; ++x)
                ++colors[at(image, x, y)];
        }
        return colors;
    }

    // Two colours and no more: smoothed digit edges would add blends and fail the count, so the
    // digits have to be drawn without smoothing.
    static void expectDigitCell(const QImage &image, int left, int cell, int back, int digit)
    {
        const std::map<COLORREF, int> colors = cellColors(image, left, cell);
        EXPECT_EQ(colors.size(), 2u) << "cell " << cell << " at " << left;
        EXPECT_TRUE(colors.contains(TestColors[size_t(back)])) << "cell " << cell << " at " << left;
        EXPECT_TRUE(colors.contains(TestColors[size_t(digit)]))
            << "cell " << cell << " at " << left;
    }

    static void expectFilledCell(const QImage &image, int cell, int back)
    {
        const std::map<COLORREF, int> colors = cellColors(image, 20, cell);
        EXPECT_EQ(colors.size(), 1u) << "cell " << cell;
        EXPECT_TRUE(colors.contains(TestColors[size_t(back)])) << "cell " << cell;
    }

    // Declared before the page, so it is ready first and is destroyed after it.
    CModalScript script;
    CPPColorCust page;
};

TEST_F(ColorPage, OpensOnTheBackgroundWithItsSwatch)
{
    auto *list = page.Control<QComboBox>(Idc::ColorList);
    ASSERT_NE(list, nullptr);
    const QStringList names{"背景",
                            "ワク",
                            "通常の数字",
                            "固定数字",
                            "ワク（完成時）",
                            "通常の数字（完成時）",
                            "固定数字（完成時）",
                            "矛盾の警告",
                            "強調表示",
                            "カーソル",
                            "メモの数字",
                            "ヒントのマス",
                            "ヒントで使う候補",
                            "ヒントで消す候補"};
    ASSERT_EQ(list->count(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(list->itemText(i), names[i]);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(page.m_nColor, 0);
    // The swatch is 38 by 16 with a black border one pixel wide, so the colour runs from (1, 1) to
    // (36, 14).
    EXPECT_EQ(page.m_bmpSwatch.Width(), 38);
    EXPECT_EQ(page.m_bmpSwatch.Height(), 16);
    EXPECT_EQ(page.m_bmpSwatch.PixelAt(0, 0), 0x000000u);
    EXPECT_EQ(page.m_bmpSwatch.PixelAt(37, 15), 0x000000u);
    EXPECT_EQ(page.m_bmpSwatch.PixelAt(1, 1), TestColors[BG]);
    EXPECT_EQ(page.m_bmpSwatch.PixelAt(36, 14), TestColors[BG]);
    const QImage shown = page.m_btnChange->icon().pixmap(QSize(38, 16)).toImage();
    EXPECT_EQ(fromQColor(shown.pixel(18, 8)), TestColors[BG]);
    EXPECT_TRUE(page.m_btnChange->text().isEmpty()) << "the button shows its picture";
    // The sample finds the colours of the page through this pointer and draws nothing while it is
    // unset.
    EXPECT_EQ(page.m_sample->m_pPage, &page);
}

TEST_F(ColorPage, PreviewIsPaintedAtItsPixels)
{
    const QImage image = preview();
    // The last line of the right board reaches x 267 and the lowest line y 119, so a smaller
    // preview would cut the boards off.
    ASSERT_GE(image.width(), 270);
    ASSERT_GE(image.height(), 122);
    EXPECT_EQ(at(image, 0, 0), TestColors[BG]);
    EXPECT_EQ(at(image, image.width() - 1, image.height() - 1), TestColors[BG]);
    EXPECT_EQ(at(image, 140, 60), TestColors[BG]) << "between the samples";
    // Thick lines stand every three cells, 36 pixels apart: 20, 56, 92 and 128 on the left board.
    // A line covers its centre and one pixel on each side, hence 19 to 21, with ground again at
    // 18.
    for (const int x : {19, 20, 21, 56, 92, 127, 128, 129}) // 3-pixel lines
        EXPECT_EQ(at(image, x, 64), TestColors[FRAME]) << "x " << x;
    for (const int y : {9, 10, 11, 46, 82, 118, 119})
        EXPECT_EQ(at(image, 64, y), TestColors[FRAME]) << "y " << y;
    EXPECT_EQ(at(image, 18, 64), TestColors[BG]);
    EXPECT_EQ(at(image, 64, 120), TestColors[BG]);
    EXPECT_EQ(at(image, 32, 64), TestColors[FRAME]) << "1-pixel line";
    EXPECT_EQ(at(image, 64, 106), TestColors[FRAME]) << "1-pixel line";
    EXPECT_EQ(at(image, 33, 112), TestColors[BG]) << "beside a 1-pixel line, in an empty cell";
    // The finished board starts at 158, so its thick lines lie at 158, 194, 230 and 266; 170 is a
    // thin one, at 158 + 12.
    for (const int x : {157, 158, 159, 170, 194, 230, 266, 267})
        EXPECT_EQ(at(image, x, 64), TestColors[COMPFRAME]) << "x " << x;
    EXPECT_EQ(at(image, 200, 10), TestColors[COMPFRAME]);
    EXPECT_EQ(at(image, 200, 118), TestColors[COMPFRAME]);

    expectFilledCell(image, 12, CURSOR);
    expectFilledCell(image, 40, DUP);
    expectDigitCell(image, 20, 49, DUP, NUMBER);
    expectDigitCell(image, 20, 53, DUP, CONST);
    expectDigitCell(image, 20, 4, EMPH, CONST);   // a given 3
    expectDigitCell(image, 20, 10, EMPH, NUMBER); // an entered 3
    expectDigitCell(image, 20, 2, BG, NUMBER);
    expectDigitCell(image, 20, 1, BG, CONST);
    expectFilledCell(image, 0, BG);
    expectDigitCell(image, 20, 13, BG, NOTE); // an empty cell with notes
    // A hint's cells: one note each in the colour of the notes, the other used or struck out.
    for (const auto &[cell, marked] : {std::pair{21, HINTCANDIDATE}, std::pair{22, HINTREMOVED}}) {
        const std::map<COLORREF, int> colors = cellColors(image, 20, cell);
        EXPECT_EQ(colors.size(), 3u) << "cell " << cell;
        for (const int color : {int(HINTCELL), int(NOTE), int(marked)})
            EXPECT_TRUE(colors.contains(TestColors[size_t(color)])) << cell << ": " << color;
    }
    expectDigitCell(image, 158, 0, BG, COMPNUMBER);
    expectDigitCell(image, 158, 1, BG, COMPCONST);
    expectDigitCell(image, 158, 80, BG, COMPNUMBER);
}

TEST_F(ColorPage, ChangingTheCursorColourRedrawsTheCursorCellAtOnce)
{
    auto *list = page.Control<QComboBox>(Idc::ColorList);
    list->setCurrentIndex(CURSOR);
    EXPECT_EQ(page.m_nColor, CURSOR);
    EXPECT_EQ(page.m_bmpSwatch.PixelAt(5, 5), TestColors[CURSOR]);
    script.AnswerColorDialog(0x00C0FF);
    QTest::mouseClick(page.m_btnChange, Qt::LeftButton);
    ASSERT_EQ(script.ColorDialogs().size(), 1u);
    EXPECT_EQ(script.ColorDialogs()[0].Color, TestColors[CURSOR]);
    EXPECT_TRUE(script.ColorDialogs()[0].FullOpen);
    EXPECT_EQ(page.m_crColors[CURSOR], 0x00C0FFu);
    EXPECT_EQ(page.m_bmpSwatch.PixelAt(5, 5), 0x00C0FFu);
    // (62, 28) is the centre of cell 12, in row 1 and column 3, which spans x 56 to 68 and y 22 to
    // 34.
    EXPECT_EQ(at(preview(), 62, 28), 0x00C0FFu);

    script.AnswerColorDialog(std::nullopt);
    QTest::mouseClick(page.m_btnChange, Qt::LeftButton);
    EXPECT_EQ(page.m_crColors[CURSOR], 0x00C0FFu) << "a cancelled picker changes nothing";
}

TEST_F(ColorPage, FollowingTheDesktopShowsItsColoursAndLocksThePagesOwn)
{
    QPalette dark = QGuiApplication::palette();
    dark.setColor(QPalette::Base, QColor(0x20, 0x22, 0x24));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    // The palette belongs to the whole application, so the former one is kept and set again at the
    // end, before other tests draw.
    const QPalette before = QGuiApplication::palette();
    QGuiApplication::setPalette(dark);
    auto *follow = page.Control<QCheckBox>(Idc::FollowDesktopCheck);
    ASSERT_NE(follow, nullptr);
    EXPECT_FALSE(follow->isChecked()) << "off unless the settings say so";
    follow->click();
    EXPECT_EQ(page.m_bFollowDesktop, 1);
    // Base was set to red 0x20, green 0x22 and blue 0x24; with red in the lowest byte that reads
    // 0x242220.
    EXPECT_EQ(at(preview(), 1, 1), 0x242220u) << "the desktop's ground";
    EXPECT_FALSE(page.Control(Idc::ColorList)->isEnabled());
    EXPECT_FALSE(page.m_btnChange->isEnabled());
    EXPECT_EQ(page.m_crColors, TestColors) << "the page's own colours stay";

    // A preset is the page's own colours again.
    QTest::mouseClick(page.Control<QPushButton>(Idc::ColorBlindColorsButton), Qt::LeftButton);
    EXPECT_FALSE(follow->isChecked());
    EXPECT_TRUE(page.m_btnChange->isEnabled());
    EXPECT_EQ(page.m_crColors, ColorBlindColors);
    EXPECT_EQ(page.m_crColors[HintCellColor], ColorBlindHintCell);
    EXPECT_EQ(at(preview(), 1, 1), ColorBlindColors[BG]);
    QGuiApplication::setPalette(before);
}

TEST_F(ColorPage, MarkShapesShowInThePreview)
{
    // Grabs the preview anew at each call, so the same question can be put before and after the
    // switch. Cell 40 holds no digit, so ink in the number colour there has to come from the
    // hatch.
    const auto inkOf = [this](int cell) {
        return cellColors(preview(), 20, cell).contains(TestColors[NUMBER]);
    };
    // Cell 40 is the empty dead end, cell 53 a duplicated 5 whose frame lies at its edge.
    EXPECT_FALSE(inkOf(40));
    // Works out to (117, 76): column 8 and row 5, one pixel right of the thin line at 116 and
    // half-way down. cellColors starts at 118 in that cell and would not see a frame there.
    const auto edge = [this] { return at(preview(), 20 + 12 * 8 + 1, 10 + 12 * 5 + 6); };
    EXPECT_EQ(edge(), TestColors[DUP]);
    page.Control<QCheckBox>(Idc::MarkShapesCheck)->click();
    EXPECT_EQ(page.m_bMarkShapes, 1);
    EXPECT_TRUE(inkOf(40)) << "a hatch";
    EXPECT_NE(edge(), TestColors[DUP]) << "a frame";
}

TEST(ColorSample, DrawsNothingWithoutAPage)
{
    CColorSample sample;
    CBitmapDC dc;
    dc.Create(50, 50);
    // Without a page there are no colours to draw with, so the bitmap must stay black as created.
    sample.Draw(dc);
    EXPECT_EQ(dc.PixelAt(10, 10), 0x000000u);
}

} // namespace
