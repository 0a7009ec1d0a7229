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
    {.Kind = CtlRadio,
     .Id = Idc::SwapDigitsRadio,
     .Text = QT_TRANSLATE_NOOP("CSwapDlg", "数字を入れ替える"),
     .ColumnSpan = 5,
     .Style = StyleGroup},
    {.Kind = CtlStatic, .Id = Idc::DigitsBefore, .Row = 1, .Width = IndentWidth},
    {.Kind = CtlDropList,
     .Id = Idc::DigitA,
     .Text = OneToNine,
     .Row = 1,
     .Column = 1,
     .Width = ListWidth},
    {.Kind = CtlStatic, .Id = Idc::DigitsBetween, .Row = 1, .Column = 2},
    {.Kind = CtlDropList,
     .Id = Idc::DigitB,
     .Text = OneToNine,
     .Row = 1,
     .Column = 3,
     .Width = ListWidth},
    {.Kind = CtlStatic, .Id = Idc::DigitsAfter, .Row = 1, .Column = 4},
    {.Kind = CtlRadio,
     .Id = Idc::SwapRowsRadio,
     .Text = QT_TRANSLATE_NOOP("CSwapDlg", "ヨコの行を入れ替える"),
     .Row = 2,
     .ColumnSpan = 5},
    {.Kind = CtlDropList,
     .Id = Idc::RowA,
     .Text = OneToNine,
     .Row = 3,
     .Column = 1,
     .Width = ListWidth},
    {.Kind = CtlStatic, .Id = Idc::RowsBefore, .Row = 3},
    {.Kind = CtlStatic, .Id = Idc::RowsBetween, .Row = 3, .Column = 2},
    {.Kind = CtlDropList,
     .Id = Idc::RowB,
     .Text = OneToNine,
     .Row = 3,
     .Column = 3,
     .Width = ListWidth},
    {.Kind = CtlStatic, .Id = Idc::RowsAfter, .Row = 3, .Column = 4},
    {.Kind = CtlRadio,
     .Id = Idc::SwapColumnsRadio,
     .Text = QT_TRANSLATE_NOOP("CSwapDlg", "タテの列を入れ替える"),
     .Row = 4,
     .ColumnSpan = 5},
    {.Kind = CtlDropList,
     .Id = Idc::ColumnA,
     .Text = OneToNine,
     .Row = 5,
     .Column = 1,
     .Width = ListWidth},
    {.Kind = CtlStatic, .Id = Idc::ColumnsBefore, .Row = 5},
    {.Kind = CtlStatic, .Id = Idc::ColumnsBetween, .Row = 5, .Column = 2},
    {.Kind = CtlDropList,
     .Id = Idc::ColumnB,
     .Text = OneToNine,
     .Row = 5,
     .Column = 3,
     .Width = ListWidth},
    {.Kind = CtlStatic, .Id = Idc::ColumnsAfter, .Row = 5, .Column = 4},
    {.Kind = CtlDefButton,
     .Id = IDOK,
     .Text = QT_TRANSLATE_NOOP("CSwapDlg", "OK"),
     .Column = 5,
     .Style = StyleGroup,
     .Width = ButtonWidth},
    {.Kind = CtlButton,
     .Id = IDCANCEL,
     .Text = QT_TRANSLATE_NOOP("CSwapDlg", "ｷｬﾝｾﾙ"),
     .Row = 1,
     .Column = 5,
     .Width = ButtonWidth},
};
const DialogTemplate SwapDialog{QT_TRANSLATE_NOOP("CSwapDlg", "入れ替え"), SwapItems, "CSwapDlg"};

// Each line reads as one sentence around its two lists (%1 the first, %2 the second), so that a
// translation can put its words where its language wants them.
struct SwapLine
{
    int Before;
    int Between;
    int After;
    const char *Sentence;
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
    int First;
    int Second;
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
        const QString sentence = tr(line.Sentence);
        const qsizetype first = sentence.indexOf(QLatin1String("%1"));
        const qsizetype second = sentence.indexOf(QLatin1String("%2"), first + 2);
        if (first < 0 || second < 0)
            continue;
        const QString words[] = {sentence.left(first), sentence.mid(first + 2, second - first - 2),
                                 sentence.mid(second + 2)};
        const int ids[] = {line.Before, line.Between, line.After};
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
        for (const int id : {KindLists[size_t(k)].First, KindLists[size_t(k)].Second}) {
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
