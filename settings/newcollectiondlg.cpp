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
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "むずかしさ")},
    {.kind = CtlDropList,
     .id = Idc::GenerateLevel,
     .text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "初級\n中級\n上級"),
     .column = 1,
     .style = StyleGroup},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "面の数"), .row = 1},
    {.kind = CtlCustom, .id = Idc::GenerateCount, .row = 1, .column = 1, .width = NumberWidth},
    {.kind = CtlGroupBox,
     .id = Idc::GenerateSymmetryGroup,
     .text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "固定数字の並び"),
     .row = 2,
     .columnSpan = 2},
    {.kind = CtlRadio,
     .id = Idc::SymmetryPointRadio,
     .text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "点対称"),
     .style = StyleGroup,
     .parent = Idc::GenerateSymmetryGroup},
    {.kind = CtlRadio,
     .id = Idc::SymmetryMirrorRadio,
     .text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "左右対称"),
     .row = 1,
     .parent = Idc::GenerateSymmetryGroup},
    {.kind = CtlRadio,
     .id = Idc::SymmetryNoneRadio,
     .text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "対称なし"),
     .row = 2,
     .parent = Idc::GenerateSymmetryGroup},
    {.kind = CtlCheck,
     .id = Idc::GenerateRatingCheck,
     .text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "難易度を指定"),
     .row = 3,
     .style = StyleGroup},
    {.kind = CtlCustom, .id = Idc::GenerateRatingRange, .row = 3, .column = 1},
    {.kind = CtlDefButton,
     .id = IDOK,
     .text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "OK"),
     .column = 2,
     .style = StyleGroup,
     .width = ButtonWidth},
    {.kind = CtlButton,
     .id = IDCANCEL,
     .text = QT_TRANSLATE_NOOP("CNewCollectionDlg", "ｷｬﾝｾﾙ"),
     .row = 1,
     .column = 2,
     .width = ButtonWidth},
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
