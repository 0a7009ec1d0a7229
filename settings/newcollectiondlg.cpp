#include "settings/newcollectiondlg.h"

#include "toolkit/dialogtemplate.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int ButtonWidth = 50;
constexpr int NumberWidth = 40;

const DialogItem NewCollectionItems[] = {
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "むずかしさ")},
    {.Kind = CtlDropList,
     .Id = Idc::GenerateLevel,
     .Text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "初級\n中級\n上級"),
     .Column = 1,
     .Style = StyleGroup},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "面の数"), .Row = 1},
    {.Kind = CtlCustom, .Id = Idc::GenerateCount, .Row = 1, .Column = 1, .Width = NumberWidth},
    {.Kind = CtlGroupBox,
     .Id = Idc::GenerateSymmetryGroup,
     .Text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "固定数字の並び"),
     .Row = 2,
     .ColumnSpan = 2},
    {.Kind = CtlRadio,
     .Id = Idc::SymmetryPointRadio,
     .Text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "点対称"),
     .Style = StyleGroup,
     .Parent = Idc::GenerateSymmetryGroup},
    {.Kind = CtlRadio,
     .Id = Idc::SymmetryMirrorRadio,
     .Text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "左右対称"),
     .Row = 1,
     .Parent = Idc::GenerateSymmetryGroup},
    {.Kind = CtlRadio,
     .Id = Idc::SymmetryNoneRadio,
     .Text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "対称なし"),
     .Row = 2,
     .Parent = Idc::GenerateSymmetryGroup},
    {.Kind = CtlCheck,
     .Id = Idc::GenerateRatingCheck,
     .Text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "難易度を指定"),
     .Row = 3,
     .Style = StyleGroup},
    {.Kind = CtlCustom, .Id = Idc::GenerateRatingRange, .Row = 3, .Column = 1},
    {.Kind = CtlDefButton,
     .Id = IDOK,
     .Text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "OK"),
     .Column = 2,
     .Style = StyleGroup,
     .Width = ButtonWidth},
    {.Kind = CtlButton,
     .Id = IDCANCEL,
     .Text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "ｷｬﾝｾﾙ"),
     .Row = 1,
     .Column = 2,
     .Width = ButtonWidth},
};
const DialogTemplate NewCollectionDialog{
    QT_TRANSLATE_NOOP("CNewCollectionDlg", "新しい問題集を作る"), NewCollectionItems,
    "CNewCollectionDlg"};

} // namespace

CNewCollectionDlg::CNewCollectionDlg(QWidget *parent)
    : CDialog(NewCollectionDialog, parent)
{
    auto count = std::make_unique<QSpinBox>();
    count->setRange(MinCount, MaxCount);
    ReplaceControl(this, Idc::GenerateCount, std::move(count));
    ReplaceControl(this, Idc::GenerateRatingRange, RatingRange());
    if (auto *check = Control<QCheckBox>(Idc::GenerateRatingCheck))
        connect(check, &QCheckBox::toggled, this, &CNewCollectionDlg::EnableRating);
    EnableRating();
}

// "6.0 〜 7.9": two ratings of one decimal; the upper end never below the lower.
std::unique_ptr<QWidget> CNewCollectionDlg::RatingRange()
{
    auto range = std::make_unique<QWidget>();
    auto *row = new QHBoxLayout(range.get());
    row->setContentsMargins(0, 0, 0, 0);
    for (QDoubleSpinBox **end : {&RatingLow, &RatingHigh}) {
        *end = new QDoubleSpinBox(range.get());
        (*end)->setDecimals(1);
        (*end)->setSingleStep(0.1);
        (*end)->setRange(MinRating / 10.0, MaxRating / 10.0);
    }
    row->addWidget(RatingLow);
    //: Between the two ends of the rating range.
    row->addWidget(new QLabel(tr("〜"), range.get()));
    row->addWidget(RatingHigh);
    connect(RatingLow, &QDoubleSpinBox::valueChanged, RatingHigh, &QDoubleSpinBox::setMinimum);
    return range;
}

void CNewCollectionDlg::EnableRating()
{
    auto *check = Control<QCheckBox>(Idc::GenerateRatingCheck);
    const bool on = check && check->isChecked();
    RatingLow->setEnabled(on);
    RatingHigh->setEnabled(on);
}

void CNewCollectionDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_CBIndex(dx, Idc::GenerateLevel, m_nLevel);
    DDX_Radio(dx, Idc::SymmetryPointRadio, m_nSymmetry);
    if (auto *count = Control<QSpinBox>(Idc::GenerateCount)) {
        if (dx.m_bSaveAndValidate)
            m_nCount = count->value();
        else
            count->setValue(std::clamp(m_nCount, MinCount, MaxCount));
    }
    int rating = m_bRating ? 1 : 0;
    DDX_Check(dx, Idc::GenerateRatingCheck, rating);
    if (dx.m_bSaveAndValidate) {
        m_bRating = rating != 0;
        m_nRatingLow = int(std::lround(RatingLow->value() * 10));
        m_nRatingHigh = int(std::lround(RatingHigh->value() * 10));
    } else {
        RatingLow->setValue(std::clamp(m_nRatingLow, MinRating, MaxRating) / 10.0);
        RatingHigh->setValue(std::clamp(m_nRatingHigh, MinRating, MaxRating) / 10.0);
        EnableRating();
    }
}
