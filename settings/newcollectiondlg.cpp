#include "settings/newcollectiondlg.h"

#include "toolkit/dialogtemplate.h"

#include <QSpinBox>

#include <algorithm>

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
}
