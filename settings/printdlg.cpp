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
    {.kind = CtlGroupBox,
     .id = Idc::PrintScopeGroup,
     .text = QT_TRANSLATE_NOOP("CPrintDlg", "印刷する面"),
     .columnSpan = 4},
    {.kind = CtlRadio,
     .id = Idc::PrintCurrentRadio,
     .text = QT_TRANSLATE_NOOP("CPrintDlg", "現在の面"),
     .columnSpan = 4,
     .style = StyleGroup,
     .parent = Idc::PrintScopeGroup},
    {.kind = CtlRadio,
     .id = Idc::PrintRangeRadio,
     .text = QT_TRANSLATE_NOOP("CPrintDlg", "範囲"),
     .row = 1,
     .parent = Idc::PrintScopeGroup},
    {.kind = CtlCustom,
     .id = Idc::PrintFirst,
     .row = 1,
     .column = 1,
     .parent = Idc::PrintScopeGroup,
     .width = NumberWidth},
    {.kind = CtlStatic,
     .text = QT_TRANSLATE_NOOP("CPrintDlg", "〜"),
     .row = 1,
     .column = 2,
     .parent = Idc::PrintScopeGroup},
    {.kind = CtlCustom,
     .id = Idc::PrintLast,
     .row = 1,
     .column = 3,
     .parent = Idc::PrintScopeGroup,
     .width = NumberWidth},
    {.kind = CtlRadio,
     .id = Idc::PrintAllRadio,
     .text = QT_TRANSLATE_NOOP("CPrintDlg", "すべての面"),
     .row = 2,
     .columnSpan = 4,
     .parent = Idc::PrintScopeGroup},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CPrintDlg", "1 ページの面の数"), .row = 1},
    {.kind = CtlDropList,
     .id = Idc::PrintPerPage,
     .text = "1\n2\n4\n6",
     .row = 1,
     .column = 1,
     .style = StyleGroup},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CPrintDlg", "用紙"), .row = 2},
    {.kind = CtlDropList,
     .id = Idc::PrintPaper,
     .text = QT_TRANSLATE_NOOP("CPrintDlg", "A4\nLetter"),
     .row = 2,
     .column = 1},
    {.kind = CtlCheck,
     .id = Idc::PrintEntriesCheck,
     .text = QT_TRANSLATE_NOOP("CPrintDlg", "解きかけの数字とメモも印刷する"),
     .row = 3,
     .columnSpan = 4},
    {.kind = CtlCheck,
     .id = Idc::PrintAnswersCheck,
     .text = QT_TRANSLATE_NOOP("CPrintDlg", "最後に答えのページをつける"),
     .row = 4,
     .columnSpan = 4},
    {.kind = CtlCheck,
     .id = Idc::PrintHeaderCheck,
     .text = QT_TRANSLATE_NOOP("CPrintDlg", "最初のページに問題集の情報を印刷する"),
     .row = 5,
     .columnSpan = 4},
    {.kind = CtlDefButton,
     .id = IDOK,
     .text = QT_TRANSLATE_NOOP("CPrintDlg", "OK"),
     .column = 4,
     .style = StyleGroup,
     .width = ButtonWidth},
    {.kind = CtlButton,
     .id = IDCANCEL,
     .text = QT_TRANSLATE_NOOP("CPrintDlg", "ｷｬﾝｾﾙ"),
     .row = 1,
     .column = 4,
     .width = ButtonWidth},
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
