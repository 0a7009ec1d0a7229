#include "settings/printdlg.h"

#include "toolkit/dialogtemplate.h"

#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr std::array PerPageChoices{1, 2, 4, 6};
constexpr int NumberWidth = 40;
constexpr int ButtonWidth = 50;

const DialogItem PrintItems[] = {
    {.Kind = CtlGroupBox,
     .Id = Idc::PrintScopeGroup,
     .Text = QT_TRANSLATE_NOOP("CPrintDlg", "印刷する面"),
     .ColumnSpan = 4},
    {.Kind = CtlRadio,
     .Id = Idc::PrintCurrentRadio,
     .Text = QT_TRANSLATE_NOOP("CPrintDlg", "現在の面"),
     .ColumnSpan = 4,
     .Style = StyleGroup,
     .Parent = Idc::PrintScopeGroup},
    {.Kind = CtlRadio,
     .Id = Idc::PrintRangeRadio,
     .Text = QT_TRANSLATE_NOOP("CPrintDlg", "範囲"),
     .Row = 1,
     .Parent = Idc::PrintScopeGroup},
    {.Kind = CtlCustom,
     .Id = Idc::PrintFirst,
     .Row = 1,
     .Column = 1,
     .Parent = Idc::PrintScopeGroup,
     .Width = NumberWidth},
    {.Kind = CtlStatic,
     .Text = QT_TRANSLATE_NOOP("CPrintDlg", "〜"),
     .Row = 1,
     .Column = 2,
     .Parent = Idc::PrintScopeGroup},
    {.Kind = CtlCustom,
     .Id = Idc::PrintLast,
     .Row = 1,
     .Column = 3,
     .Parent = Idc::PrintScopeGroup,
     .Width = NumberWidth},
    {.Kind = CtlRadio,
     .Id = Idc::PrintAllRadio,
     .Text = QT_TRANSLATE_NOOP("CPrintDlg", "すべての面"),
     .Row = 2,
     .ColumnSpan = 4,
     .Parent = Idc::PrintScopeGroup},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CPrintDlg", "1 ページの面の数"), .Row = 1},
    {.Kind = CtlDropList,
     .Id = Idc::PrintPerPage,
     .Text = "1\n2\n4\n6",
     .Row = 1,
     .Column = 1,
     .Style = StyleGroup},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CPrintDlg", "用紙"), .Row = 2},
    {.Kind = CtlDropList,
     .Id = Idc::PrintPaper,
     .Text = QT_TRANSLATE_NOOP("CPrintDlg", "A4\nLetter"),
     .Row = 2,
     .Column = 1},
    {.Kind = CtlCheck,
     .Id = Idc::PrintEntriesCheck,
     .Text = QT_TRANSLATE_NOOP("CPrintDlg", "解きかけの数字とメモも印刷する"),
     .Row = 3,
     .ColumnSpan = 4},
    {.Kind = CtlCheck,
     .Id = Idc::PrintAnswersCheck,
     .Text = QT_TRANSLATE_NOOP("CPrintDlg", "最後に答えのページをつける"),
     .Row = 4,
     .ColumnSpan = 4},
    {.Kind = CtlCheck,
     .Id = Idc::PrintHeaderCheck,
     .Text = QT_TRANSLATE_NOOP("CPrintDlg", "最初のページに問題集の情報を印刷する"),
     .Row = 5,
     .ColumnSpan = 4},
    {.Kind = CtlDefButton,
     .Id = IDOK,
     .Text = QT_TRANSLATE_NOOP("CPrintDlg", "OK"),
     .Column = 4,
     .Style = StyleGroup,
     .Width = ButtonWidth},
    {.Kind = CtlButton,
     .Id = IDCANCEL,
     .Text = QT_TRANSLATE_NOOP("CPrintDlg", "ｷｬﾝｾﾙ"),
     .Row = 1,
     .Column = 4,
     .Width = ButtonWidth},
};

std::unique_ptr<QSpinBox> numberBox()
{
    auto box = std::make_unique<QSpinBox>();
    box->setRange(1, 1);
    return box;
}

int perPageIndex(int perPage)
{
    const auto found = std::find(PerPageChoices.begin(), PerPageChoices.end(), perPage);
    return found == PerPageChoices.end() ? 0 : int(found - PerPageChoices.begin());
}

} // namespace

CPrintDlg::CPrintDlg(const QString &caption, QWidget *parent)
    : CDialog(DialogTemplate{QT_TRANSLATE_NOOP("CPrintDlg", "印刷"), PrintItems, "CPrintDlg"},
              parent)
{
    setWindowTitle(caption);
    ReplaceControl(this, Idc::PrintFirst, numberBox());
    ReplaceControl(this, Idc::PrintLast, numberBox());
    if (auto *range = Control<QRadioButton>(Idc::PrintRangeRadio))
        connect(range, &QRadioButton::toggled, this, [this](bool on) { EnableRange(on); });
}

void CPrintDlg::OnInitDialog()
{
    for (const int id : {Idc::PrintFirst, Idc::PrintLast}) {
        if (auto *box = Control<QSpinBox>(id))
            box->setRange(1, std::max(m_nCount, 1));
    }
    CDialog::OnInitDialog();
    EnableRange(m_nScope == 1);
}

void CPrintDlg::EnableRange(bool on)
{
    for (const int id : {Idc::PrintFirst, Idc::PrintLast}) {
        if (QWidget *box = Control(id))
            box->setEnabled(on);
    }
}

void CPrintDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_Radio(dx, Idc::PrintCurrentRadio, m_nScope);
    auto *first = Control<QSpinBox>(Idc::PrintFirst);
    auto *last = Control<QSpinBox>(Idc::PrintLast);
    int perPage = perPageIndex(m_nPerPage);
    if (dx.m_bSaveAndValidate) {
        // A range given backwards means the same boards.
        m_nFirst = std::min(first->value(), last->value());
        m_nLast = std::max(first->value(), last->value());
    } else {
        first->setValue(m_nFirst);
        last->setValue(m_nLast);
    }
    DDX_CBIndex(dx, Idc::PrintPerPage, perPage);
    if (dx.m_bSaveAndValidate)
        m_nPerPage = PerPageChoices[size_t(std::clamp(perPage, 0, int(PerPageChoices.size()) - 1))];
    DDX_CBIndex(dx, Idc::PrintPaper, m_nPaper);
    DDX_Check(dx, Idc::PrintEntriesCheck, m_bEntries);
    DDX_Check(dx, Idc::PrintAnswersCheck, m_bAnswers);
    DDX_Check(dx, Idc::PrintHeaderCheck, m_bHeader);
}
