#include "settings/swapdlg.h"

#include "toolkit/dialogtemplate.h"

#include <QComboBox>
#include <QLabel>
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
     .text = QT_TRANSLATE_NOOP("CSwapDlg", "数字を入れ替える"),
     .columnSpan = 5,
     .style = StyleGroup},
    {.kind = CtlStatic, .id = Idc::DigitsBefore, .row = 1, .width = IndentWidth},
    {.kind = CtlDropList,
     .id = Idc::DigitA,
     .text = OneToNine,
     .row = 1,
     .column = 1,
     .width = ListWidth},
    {.kind = CtlStatic, .id = Idc::DigitsBetween, .row = 1, .column = 2},
    {.kind = CtlDropList,
     .id = Idc::DigitB,
     .text = OneToNine,
     .row = 1,
     .column = 3,
     .width = ListWidth},
    {.kind = CtlStatic, .id = Idc::DigitsAfter, .row = 1, .column = 4},
    {.kind = CtlRadio,
     .id = Idc::SwapRowsRadio,
     .text = QT_TRANSLATE_NOOP("CSwapDlg", "ヨコの行を入れ替える"),
     .row = 2,
     .columnSpan = 5},
    {.kind = CtlDropList,
     .id = Idc::RowA,
     .text = OneToNine,
     .row = 3,
     .column = 1,
     .width = ListWidth},
    {.kind = CtlStatic, .id = Idc::RowsBefore, .row = 3},
    {.kind = CtlStatic, .id = Idc::RowsBetween, .row = 3, .column = 2},
    {.kind = CtlDropList,
     .id = Idc::RowB,
     .text = OneToNine,
     .row = 3,
     .column = 3,
     .width = ListWidth},
    {.kind = CtlStatic, .id = Idc::RowsAfter, .row = 3, .column = 4},
    {.kind = CtlRadio,
     .id = Idc::SwapColumnsRadio,
     .text = QT_TRANSLATE_NOOP("CSwapDlg", "タテの列を入れ替える"),
     .row = 4,
     .columnSpan = 5},
    {.kind = CtlDropList,
     .id = Idc::ColumnA,
     .text = OneToNine,
     .row = 5,
     .column = 1,
     .width = ListWidth},
    {.kind = CtlStatic, .id = Idc::ColumnsBefore, .row = 5},
    {.kind = CtlStatic, .id = Idc::ColumnsBetween, .row = 5, .column = 2},
    {.kind = CtlDropList,
     .id = Idc::ColumnB,
     .text = OneToNine,
     .row = 5,
     .column = 3,
     .width = ListWidth},
    {.kind = CtlStatic, .id = Idc::ColumnsAfter, .row = 5, .column = 4},
    {.kind = CtlDefButton,
     .id = IDOK,
     .text = QT_TRANSLATE_NOOP("CSwapDlg", "OK"),
     .column = 5,
     .style = StyleGroup,
     .width = ButtonWidth},
    {.kind = CtlButton,
     .id = IDCANCEL,
     .text = QT_TRANSLATE_NOOP("CSwapDlg", "ｷｬﾝｾﾙ"),
     .row = 1,
     .column = 5,
     .width = ButtonWidth},
};
const DialogTemplate SwapDialog{QT_TRANSLATE_NOOP("CSwapDlg", "入れ替え"), SwapItems, "CSwapDlg"};

// Each line reads as one sentence around its two lists (%1 the first, %2 the second), so that a
// translation can put its words where its language wants them.
struct SwapLine
{
    int before;
    int between;
    int after;
    const char *sentence;
};

constexpr SwapLine SwapLines[] = {
    //: The line of the two digit lists: %1 the first list, %2 the second, in this order.
    {Idc::DigitsBefore, Idc::DigitsBetween, Idc::DigitsAfter,
     QT_TRANSLATE_NOOP("CSwapDlg", "%1と%2を入れ替える")},
    //: The line of the two row lists: %1 the first list, %2 the second, in this order.
    {Idc::RowsBefore, Idc::RowsBetween, Idc::RowsAfter,
     QT_TRANSLATE_NOOP("CSwapDlg", "%1行目と%2を入れ替える")},
    //: The line of the two column lists: %1 the first list, %2 the second, in this order.
    {Idc::ColumnsBefore, Idc::ColumnsBetween, Idc::ColumnsAfter,
     QT_TRANSLATE_NOOP("CSwapDlg", "%1列目を%2を入れ替える")},
};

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
    for (const SwapLine &line : SwapLines) {
        const QString sentence = tr(line.sentence);
        const qsizetype first = sentence.indexOf(QLatin1String("%1"));
        const qsizetype second = sentence.indexOf(QLatin1String("%2"), first + 2);
        if (first < 0 || second < 0)
            continue;
        const QString words[] = {sentence.left(first), sentence.mid(first + 2, second - first - 2),
                                 sentence.mid(second + 2)};
        const int ids[] = {line.before, line.between, line.after};
        for (int i = 0; i < 3; ++i) {
            if (auto *label = Control<QLabel>(ids[i]))
                label->setText(words[i].trimmed());
        }
    }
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
