#include "settings/newcollectiondlg.h"

#include "toolkit/dialogtemplate.h"

#include <QSpinBox>

#include <algorithm>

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
