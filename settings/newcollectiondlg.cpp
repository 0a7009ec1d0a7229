#include "settings/newcollectiondlg.h"

#include "toolkit/dialogtemplate.h"

#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int ButtonWidth = 50;
constexpr int NumberWidth = 40;

const DialogItem NewCollectionItems[] = {
    {.kind = CtlStatic, .text = "むずかしさ"},
    {.kind = CtlDropList,
     .id = Idc::GenerateLevel,
     .text = "初級\n中級\n上級",
     .column = 1,
     .style = StyleGroup},
    {.kind = CtlStatic, .text = "面の数", .row = 1},
    {.kind = CtlCustom, .id = Idc::GenerateCount, .row = 1, .column = 1, .width = NumberWidth},
    {.kind = CtlGroupBox,
     .id = Idc::GenerateSymmetryGroup,
     .text = "固定数字の並び",
     .row = 2,
     .columnSpan = 2},
    {.kind = CtlRadio,
     .id = Idc::SymmetryPointRadio,
     .text = "点対称",
     .style = StyleGroup,
     .parent = Idc::GenerateSymmetryGroup},
    {.kind = CtlRadio,
     .id = Idc::SymmetryMirrorRadio,
     .text = "左右対称",
     .row = 1,
     .parent = Idc::GenerateSymmetryGroup},
    {.kind = CtlRadio,
     .id = Idc::SymmetryNoneRadio,
     .text = "対称なし",
     .row = 2,
     .parent = Idc::GenerateSymmetryGroup},
    {.kind = CtlDefButton,
     .id = IDOK,
     .text = "OK",
     .column = 2,
     .style = StyleGroup,
     .width = ButtonWidth},
    {.kind = CtlButton,
     .id = IDCANCEL,
     .text = "ｷｬﾝｾﾙ",
     .row = 1,
     .column = 2,
     .width = ButtonWidth},
};
const DialogTemplate NewCollectionDialog{"新しい問題集を作る", NewCollectionItems};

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
