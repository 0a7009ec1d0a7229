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
    {.kind = CtlStatic,
     .text = QT_TRANSLATE_NOOP("CInfoEditDlg", "ﾌｧｲﾙの情報"),
     .row = 0,
     .columnSpan = 2},
    {.kind = CtlMultiEdit,
     .id = Idc::FileInfo,
     .row = 1,
     .columnSpan = 2,
     .width = 220,
     .height = 64},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CInfoEditDlg", "この面のｺﾒﾝﾄ："), .row = 2},
    {.kind = CtlEdit, .id = Idc::Comment, .row = 2, .column = 1, .width = ValueWidth},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CInfoEditDlg", "解いた人："), .row = 3},
    {.kind = CtlStatic, .id = Idc::Solver, .row = 3, .column = 1, .width = ValueWidth},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CInfoEditDlg", "解いた日時："), .row = 4},
    {.kind = CtlStatic, .id = Idc::SolvedDate, .row = 4, .column = 1, .width = ValueWidth},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CInfoEditDlg", "所要時間："), .row = 5},
    {.kind = CtlStatic, .id = Idc::SolvingTime, .row = 5, .column = 1, .width = ValueWidth},
    {.kind = CtlButton,
     .id = Idc::ClearRecord,
     .text = QT_TRANSLATE_NOOP("CInfoEditDlg", "記録のｸﾘｱ"),
     .row = 4,
     .column = 2,
     .width = 50},
    {.kind = CtlDefButton,
     .id = IDOK,
     .text = QT_TRANSLATE_NOOP("CInfoEditDlg", "OK"),
     .row = 0,
     .column = 2,
     .rowSpan = 2,
     .width = 50},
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
        m_strSolver = record.solver;
        m_strDate = record.date;
        m_strTime = record.time;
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
