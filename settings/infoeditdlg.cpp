#include "settings/infoeditdlg.h"

#include "collection/kelroinfo.h"
#include "settings/dialogids.h"
#include "settings/multilinetext.h"
#include "settings/recordtext.h"
#include "toolkit/dialogtemplate.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int ValueWidth = 150;

const DialogItem InfoEditItems[] = {
    {.Kind = CtlStatic,
     .Text = QT_TRANSLATE_NOOP("CInfoEditDlg", "ﾌｧｲﾙの情報"),
     .Row = 0,
     .ColumnSpan = 2},
    {.Kind = CtlMultiEdit,
     .Id = Idc::FileInfo,
     .Row = 1,
     .ColumnSpan = 2,
     .Width = 220,
     .Height = 64},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CInfoEditDlg", "この面のｺﾒﾝﾄ："), .Row = 2},
    {.Kind = CtlEdit, .Id = Idc::Comment, .Row = 2, .Column = 1, .Width = ValueWidth},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CInfoEditDlg", "解いた人："), .Row = 3},
    {.Kind = CtlStatic, .Id = Idc::Solver, .Row = 3, .Column = 1, .Width = ValueWidth},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CInfoEditDlg", "解いた日時："), .Row = 4},
    {.Kind = CtlStatic, .Id = Idc::SolvedDate, .Row = 4, .Column = 1, .Width = ValueWidth},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CInfoEditDlg", "所要時間："), .Row = 5},
    {.Kind = CtlStatic, .Id = Idc::SolvingTime, .Row = 5, .Column = 1, .Width = ValueWidth},
    {.Kind = CtlButton,
     .Id = Idc::ClearRecord,
     .Text = QT_TRANSLATE_NOOP("CInfoEditDlg", "記録のｸﾘｱ"),
     .Row = 4,
     .Column = 2,
     .Width = 50},
    {.Kind = CtlDefButton,
     .Id = IDOK,
     .Text = QT_TRANSLATE_NOOP("CInfoEditDlg", "OK"),
     .Row = 0,
     .Column = 2,
     .RowSpan = 2,
     .Width = 50},
};
const DialogTemplate InfoEditDialog{QT_TRANSLATE_NOOP("CInfoEditDlg", "問題の情報"), InfoEditItems,
                                    "CInfoEditDlg"};

} // namespace

CInfoEditDlg::CInfoEditDlg(QWidget *parent)
    : CDialog(InfoEditDialog, parent)
{
    if (auto *clear = Control<QPushButton>(Idc::ClearRecord))
        connect(clear, &QPushButton::clicked, this, &CInfoEditDlg::OnClearRecord);
}

void CInfoEditDlg::OnInitDialog()
{
    if (m_pInfo) {
        m_strComment = m_pInfo->Comment;
        const CRecordTexts record = RecordTexts(*m_pInfo);
        m_strSolver = record.Solver;
        m_strDate = record.Date;
        m_strTime = record.Time;
    }
    CDialog::OnInitDialog();
}

void CInfoEditDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_MultiLineText(dx, Idc::FileInfo, m_strFileInfo);
    DDX_Text(dx, Idc::Comment, m_strComment);
    DDX_Text(dx, Idc::Solver, m_strSolver);
    DDX_Text(dx, Idc::SolvedDate, m_strDate);
    DDX_Text(dx, Idc::SolvingTime, m_strTime);
}

// Only the three record texts are put back, so that what the user typed elsewhere stays; the
// record itself is cleared by OK.
void CInfoEditDlg::OnClearRecord()
{
    m_strSolver.clear();
    m_strDate.clear();
    m_strTime.clear();
    for (const int id : {Idc::Solver, Idc::SolvedDate, Idc::SolvingTime}) {
        if (auto *label = Control<QLabel>(id))
            label->clear();
    }
}

void CInfoEditDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    if (m_pInfo) {
        m_pInfo->Comment = m_strComment;
        if (m_strSolver.empty())
            m_pInfo->Solver.clear();
    }
    EndDialog(IDOK);
}
