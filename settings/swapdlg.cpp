#include "settings/swapdlg.h"

#include "toolkit/dialogtemplate.h"

#include <QComboBox>
#include <QRadioButton>

#include <array>

namespace {

constexpr const char *OneToNine = "1\n2\n3\n4\n5\n6\n7\n8\n9";
constexpr int ListWidth = 28;
constexpr int IndentWidth = 8;
constexpr int ButtonWidth = 50;

// Three lines, each a radio button over its pair of lists; OK and cancel stand on the right.
const DialogItem SwapItems[] = {
    {.kind = CtlRadio,
     .id = Idc::SwapDigitsRadio,
     .text = "数字を入れ替える",
     .columnSpan = 5,
     .style = StyleGroup},
    {.kind = CtlStatic, .row = 1, .width = IndentWidth},
    {.kind = CtlDropList,
     .id = Idc::DigitA,
     .text = OneToNine,
     .row = 1,
     .column = 1,
     .width = ListWidth},
    {.kind = CtlStatic, .text = "と", .row = 1, .column = 2},
    {.kind = CtlDropList,
     .id = Idc::DigitB,
     .text = OneToNine,
     .row = 1,
     .column = 3,
     .width = ListWidth},
    {.kind = CtlStatic, .text = "を入れ替える", .row = 1, .column = 4},
    {.kind = CtlRadio,
     .id = Idc::SwapRowsRadio,
     .text = "ヨコの行を入れ替える",
     .row = 2,
     .columnSpan = 5},
    {.kind = CtlDropList,
     .id = Idc::RowA,
     .text = OneToNine,
     .row = 3,
     .column = 1,
     .width = ListWidth},
    {.kind = CtlStatic, .text = "行目と", .row = 3, .column = 2},
    {.kind = CtlDropList,
     .id = Idc::RowB,
     .text = OneToNine,
     .row = 3,
     .column = 3,
     .width = ListWidth},
    {.kind = CtlStatic, .text = "を入れ替える", .row = 3, .column = 4},
    {.kind = CtlRadio,
     .id = Idc::SwapColumnsRadio,
     .text = "タテの列を入れ替える",
     .row = 4,
     .columnSpan = 5},
    {.kind = CtlDropList,
     .id = Idc::ColumnA,
     .text = OneToNine,
     .row = 5,
     .column = 1,
     .width = ListWidth},
    {.kind = CtlStatic, .text = "列目を", .row = 5, .column = 2},
    {.kind = CtlDropList,
     .id = Idc::ColumnB,
     .text = OneToNine,
     .row = 5,
     .column = 3,
     .width = ListWidth},
    {.kind = CtlStatic, .text = "を入れ替える", .row = 5, .column = 4},
    {.kind = CtlDefButton,
     .id = IDOK,
     .text = "OK",
     .column = 5,
     .style = StyleGroup,
     .width = ButtonWidth},
    {.kind = CtlButton,
     .id = IDCANCEL,
     .text = "ｷｬﾝｾﾙ",
     .row = 1,
     .column = 5,
     .width = ButtonWidth},
};
const DialogTemplate SwapDialog{"入れ替え", SwapItems};

struct ListPair
{
    int first;
    int second;
};

// In the order of the kinds.
constexpr std::array<ListPair, 3> KindLists{{
    {Idc::DigitA, Idc::DigitB},
    {Idc::RowA, Idc::RowB},
    {Idc::ColumnA, Idc::ColumnB},
}};

constexpr std::array<int, 3> KindRadios{Idc::SwapDigitsRadio, Idc::SwapRowsRadio,
                                        Idc::SwapColumnsRadio};

} // namespace

CSwapDlg::CSwapDlg(QWidget *parent)
    : CDialog(SwapDialog, parent)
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
    DDX_Radio(dx, Idc::SwapDigitsRadio, m_nKind);
    DDX_CBIndex(dx, Idc::DigitA, m_nDigitA);
    DDX_CBIndex(dx, Idc::DigitB, m_nDigitB);
    DDX_CBIndex(dx, Idc::RowA, m_nRowA);
    DDX_CBIndex(dx, Idc::RowB, m_nRowB);
    DDX_CBIndex(dx, Idc::ColumnA, m_nColA);
    DDX_CBIndex(dx, Idc::ColumnB, m_nColB);
}
