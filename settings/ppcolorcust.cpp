#include "settings/ppcolorcust.h"

#include "settings/colorsample.h"
#include "settings/colorschemes.h"
#include "settings/dialogids.h"
#include "settings/pagelayout.h"
#include "settings/settings.h"
#include "toolkit/dialogtemplate.h"
#include "toolkit/modalhost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>

#include <memory>

namespace {

constexpr int SwatchWidth = 38;
constexpr int SwatchHeight = 16;

const DialogItem ColorItems[] = {
    {.Kind = CtlDropList,
     .Id = Idc::ColorList,
     .Text = QT_TRANSLATE_NOOP("CPPColorCust",
                               "背景\nワク\n通常の数字\n固定数字\nワク（完成時）\n通常の数字（"
                               "完成時）\n固定数字（完成時）\n矛盾の警告\n強調表示\nカーソル\n"
                               "メモの数字\nヒントのマス\nヒントで使う候補\nヒントで消す候補"),
     .Row = 0},
    {.Kind = CtlButton,
     .Id = Idc::ChangeColor,
     .Text = QT_TRANSLATE_NOOP("CPPColorCust", "変更"),
     .Row = 0,
     .Column = 1},
    {.Kind = CtlCustom,
     .Id = Idc::ColorSample,
     .Row = 1,
     .ColumnSpan = 2,
     .Width = 175,
     .Height = 88},
    {.Kind = CtlButton,
     .Id = Idc::DarkColorsButton,
     .Text = QT_TRANSLATE_NOOP("CPPColorCust", "暗い配色"),
     .Row = 2},
    {.Kind = CtlButton,
     .Id = Idc::DefaultColorsButton,
     .Text = QT_TRANSLATE_NOOP("CPPColorCust", "標準にもどす"),
     .Row = 2,
     .Column = 1},
    {.Kind = CtlButton,
     .Id = Idc::ColorBlindColorsButton,
     .Text = QT_TRANSLATE_NOOP("CPPColorCust", "色覚に配慮した配色"),
     .Row = 3},
    {.Kind = CtlCheck,
     .Id = Idc::FollowDesktopCheck,
     .Text = QT_TRANSLATE_NOOP("CPPColorCust", "デスクトップに合わせる"),
     .Row = 4,
     .ColumnSpan = 2},
    {.Kind = CtlCheck,
     .Id = Idc::MarkShapesCheck,
     .Text = QT_TRANSLATE_NOOP("CPPColorCust", "矛盾の警告を模様でも表示する"),
     .Row = 5,
     .ColumnSpan = 2},
};
const DialogTemplate ColorPage{QT_TRANSLATE_NOOP("CPPColorCust", "表示色"), ColorItems,
                               "CPPColorCust"};

} // namespace

CPPColorCust::CPPColorCust(QWidget *parent)
    : CPropertyPage(ColorPage, parent)
    , m_btnChange(Control<QPushButton>(Idc::ChangeColor))
    , m_sample(static_cast<CColorSample *>(
          ReplaceControl(this, Idc::ColorSample, std::make_unique<CColorSample>())))
{
    Q_ASSERT(m_btnChange && m_sample);
    m_sample->setMinimumSize(m_sample->minimumSize().expandedTo(m_sample->minimumSizeHint()));
    m_sample->setFixedSize(m_sample->minimumSize());
    KeepControlsAtTop(this);
    // The button shows the swatch; its text stays for those who cannot see it.
    m_btnChange->setAccessibleName(m_btnChange->text());
    m_btnChange->setText(QString());
    m_btnChange->setIconSize(QSize(SwatchWidth, SwatchHeight));
    connect(m_btnChange, &QPushButton::clicked, this, &CPPColorCust::OnChange);
    if (auto *list = Control<QComboBox>(Idc::ColorList))
        connect(list, &QComboBox::currentIndexChanged, this, &CPPColorCust::OnSelectColor);
    if (auto *restore = Control<QPushButton>(Idc::DefaultColorsButton))
        connect(restore, &QPushButton::clicked, this, &CPPColorCust::OnDefaultColors);
    if (auto *dark = Control<QPushButton>(Idc::DarkColorsButton))
        connect(dark, &QPushButton::clicked, this, &CPPColorCust::OnDarkColors);
    if (auto *colorBlind = Control<QPushButton>(Idc::ColorBlindColorsButton))
        connect(colorBlind, &QPushButton::clicked, this, &CPPColorCust::OnColorBlindColors);
    if (auto *follow = Control<QCheckBox>(Idc::FollowDesktopCheck))
        connect(follow, &QCheckBox::toggled, this, &CPPColorCust::OnFollowDesktop);
    if (auto *shapes = Control<QCheckBox>(Idc::MarkShapesCheck))
        connect(shapes, &QCheckBox::toggled, this, &CPPColorCust::OnMarkShapes);
}

void CPPColorCust::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_bmpSwatch.Create(SwatchWidth, SwatchHeight);
    m_nColor = 0;
    if (auto *list = Control<QComboBox>(Idc::ColorList))
        list->setCurrentIndex(m_nColor);
    UpdateSwatch();
    OnFollowDesktop(m_bFollowDesktop != 0);
    m_sample->m_pPage = this;
    m_sample->update();
}

void CPPColorCust::DoDataExchange(CDataExchange &dx)
{
    DDX_CBIndex(dx, Idc::ColorList, m_nColor);
    DDX_Check(dx, Idc::FollowDesktopCheck, m_bFollowDesktop);
    DDX_Check(dx, Idc::MarkShapesCheck, m_bMarkShapes);
}

std::array<COLORREF, ColorCount> CPPColorCust::ShownColors() const
{
    return m_bFollowDesktop ? DesktopScheme(QGuiApplication::palette()).Colors : m_crColors;
}

COLORREF *CPPColorCust::ChosenColor()
{
    if (m_nColor < 0 || m_nColor >= int(m_crColors.size()))
        return nullptr;
    return &m_crColors[size_t(m_nColor)];
}

void CPPColorCust::UpdateSwatch()
{
    if (m_bmpSwatch.IsNull())
        return; // not open yet
    m_bmpSwatch.FillSolidRect(0, 0, SwatchWidth, SwatchHeight, 0x000000);
    if (const COLORREF *color = ChosenColor())
        m_bmpSwatch.FillSolidRect(1, 1, SwatchWidth - 1, SwatchHeight - 1, *color);
    m_btnChange->setIcon(QPixmap::fromImage(m_bmpSwatch.Image()));
    m_sample->update();
}

void CPPColorCust::OnSelectColor(int index)
{
    if (m_bmpSwatch.IsNull())
        return; // the list is being filled
    m_nColor = index;
    UpdateSwatch();
}

void CPPColorCust::OnChange()
{
    COLORREF *color = ChosenColor();
    if (!color)
        return;
    if (const std::optional<COLORREF> picked = ChooseColor(this, *color)) {
        *color = *picked;
        UpdateSwatch();
    }
}

void CPPColorCust::OnDefaultColors()
{
    ChoosePreset(DefaultColors);
}

void CPPColorCust::OnDarkColors()
{
    ChoosePreset(DarkColors);
}

void CPPColorCust::OnColorBlindColors()
{
    ChoosePreset(ColorBlindColors);
}

// A preset is the page's own colours: the board no longer follows the desktop.
void CPPColorCust::ChoosePreset(const std::array<COLORREF, ColorCount> &colors)
{
    m_crColors = colors;
    if (auto *follow = Control<QCheckBox>(Idc::FollowDesktopCheck))
        follow->setChecked(false);
    UpdateSwatch();
}

// The page's own colours cannot be edited while the desktop's stand in for them.
void CPPColorCust::OnFollowDesktop(bool follow)
{
    m_bFollowDesktop = follow ? 1 : 0;
    for (const int id : {Idc::ColorList, Idc::ChangeColor}) {
        if (QWidget *control = Control<QWidget>(id))
            control->setEnabled(!follow);
    }
    m_sample->update();
}

void CPPColorCust::OnMarkShapes(bool shapes)
{
    m_bMarkShapes = shapes ? 1 : 0;
    m_sample->update();
}
