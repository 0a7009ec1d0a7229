#include "settings/swapdlg.h"

#include "resources/dialogresources.h"
#include "resources/resourceids.h"

#include <QComboBox>
#include <QRadioButton>

#include <array>

namespace {

struct ListPair
{
    int first;
    int second;
};

// In the order of the kinds.
constexpr std::array<ListPair, 3> KindLists{{
    {Ctl::DigitA, Ctl::DigitB},
    {Ctl::RowA, Ctl::RowB},
    {Ctl::ColumnA, Ctl::ColumnB},
}};

constexpr std::array<int, 3> KindRadios{Ctl::SwapDigitsRadio, Ctl::SwapRowsRadio,
                                        Ctl::SwapColumnsRadio};

} // namespace

CSwapDlg::CSwapDlg(QWidget *parent)
    : CDialog(*DialogResource(Res::SwapDialog), parent)
{
    for (int kind = 0; kind < int(KindRadios.size()); ++kind) {
        if (auto *radio = Control<QRadioButton>(KindRadios[size_t(kind)]))
            connect(radio, &QRadioButton::clicked, this, [this, kind] { EnableKind(kind); });
    }
}

void CSwapDlg::EnableKind(int kind)
{
    for (int k = 0; k < int(KindLists.size()); ++k) {
        for (const int id : {KindLists[size_t(k)].first, KindLists[size_t(k)].second}) {
            if (auto *list = Control<QComboBox>(id)) {
                list->setEnabled(k == kind);
                list->update();
            }
        }
    }
}

void CSwapDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    EnableKind(m_nKind);
}

void CSwapDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_Radio(dx, Ctl::SwapDigitsRadio, m_nKind);
    DDX_CBIndex(dx, Ctl::DigitA, m_nDigitA);
    DDX_CBIndex(dx, Ctl::DigitB, m_nDigitB);
    DDX_CBIndex(dx, Ctl::RowA, m_nRowA);
    DDX_CBIndex(dx, Ctl::RowB, m_nRowB);
    DDX_CBIndex(dx, Ctl::ColumnA, m_nColA);
    DDX_CBIndex(dx, Ctl::ColumnB, m_nColB);
}
