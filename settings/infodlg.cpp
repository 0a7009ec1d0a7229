#include "settings/infodlg.h"

#include "model/cp932.h"

#include "collection/kelroarc.h"
#include "settings/dialogids.h"
#include "settings/multilinetext.h"
#include "settings/recordtext.h"
#include "toolkit/dialogtemplate.h"

namespace {

constexpr int ValueWidth = 150;

const DialogItem InfoItems[] = {
    {.kind = CtlStatic,
     .text = QT_TRANSLATE_NOOP("CInfoDlg", "ﾌｧｲﾙの情報"),
     .row = 0,
     .columnSpan = 2},
    {.kind = CtlMultiEdit,
     .id = Idc::FileInfo,
     .row = 1,
     .columnSpan = 2,
     .style = StyleReadOnly,
     .width = 220,
     .height = 64},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CInfoDlg", "この面のｺﾒﾝﾄ："), .row = 2},
    {.kind = CtlStatic, .id = Idc::Comment, .row = 2, .column = 1, .width = ValueWidth},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CInfoDlg", "解いた人："), .row = 3},
    {.kind = CtlStatic, .id = Idc::Solver, .row = 3, .column = 1, .width = ValueWidth},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CInfoDlg", "解いた日時："), .row = 4},
    {.kind = CtlStatic, .id = Idc::SolvedDate, .row = 4, .column = 1, .width = ValueWidth},
    {.kind = CtlStatic, .text = QT_TRANSLATE_NOOP("CInfoDlg", "所要時間："), .row = 5},
    {.kind = CtlStatic, .id = Idc::SolvingTime, .row = 5, .column = 1, .width = ValueWidth},
    {.kind = CtlDefButton,
     .id = IDOK,
     .text = QT_TRANSLATE_NOOP("CInfoDlg", "OK"),
     .row = 0,
     .column = 2,
     .rowSpan = 2,
     .width = 50},
};
const DialogTemplate InfoDialog{QT_TRANSLATE_NOOP("CInfoDlg", "問題の情報"), InfoItems, "CInfoDlg"};

constexpr std::size_t ShownInfoBytes = 64 * 1024;
constexpr std::size_t ShownCommentBytes = 1024;

} // namespace

CInfoDlg::CInfoDlg(QWidget *parent)
    : CDialog(InfoDialog, parent)
{}

void CInfoDlg::Fill(const CKelroArc *arc, const CKelroInfo *info)
{
    // A huge text would freeze the dialog; it shows the start, the collection keeps it whole.
    m_strFileInfo = arc ? Cp932Prefix(arc->GetFileInfo(), ShownInfoBytes) : std::string();
    if (!info)
        return;
    m_strComment = Cp932Prefix(info->Comment, ShownCommentBytes);
    const CRecordTexts record = RecordTexts(*info);
    m_strSolver = record.solver;
    m_strDate = record.date;
    m_strTime = record.time;
}

void CInfoDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_MultiLineText(dx, Idc::FileInfo, m_strFileInfo);
    DDX_Text(dx, Idc::Comment, m_strComment);
    DDX_Text(dx, Idc::Solver, m_strSolver);
    DDX_Text(dx, Idc::SolvedDate, m_strDate);
    DDX_Text(dx, Idc::SolvingTime, m_strTime);
}
