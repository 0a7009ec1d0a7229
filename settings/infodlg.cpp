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
    {.Kind = CtlStatic,
     .Text = QT_TRANSLATE_NOOP("CInfoDlg", "ﾌｧｲﾙの情報"),
     .Row = 0,
     .ColumnSpan = 2},
    {.Kind = CtlMultiEdit,
     .Id = Idc::FileInfo,
     .Row = 1,
     .ColumnSpan = 2,
     .Style = StyleReadOnly,
     .Width = 220,
     .Height = 64},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CInfoDlg", "この面のｺﾒﾝﾄ："), .Row = 2},
    {.Kind = CtlStatic, .Id = Idc::Comment, .Row = 2, .Column = 1, .Width = ValueWidth},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CInfoDlg", "解いた人："), .Row = 3},
    {.Kind = CtlStatic, .Id = Idc::Solver, .Row = 3, .Column = 1, .Width = ValueWidth},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CInfoDlg", "解いた日時："), .Row = 4},
    {.Kind = CtlStatic, .Id = Idc::SolvedDate, .Row = 4, .Column = 1, .Width = ValueWidth},
    {.Kind = CtlStatic, .Text = QT_TRANSLATE_NOOP("CInfoDlg", "所要時間："), .Row = 5},
    {.Kind = CtlStatic, .Id = Idc::SolvingTime, .Row = 5, .Column = 1, .Width = ValueWidth},
    {.Kind = CtlDefButton,
     .Id = IDOK,
     .Text = QT_TRANSLATE_NOOP("CInfoDlg", "OK"),
     .Row = 0,
     .Column = 2,
     .RowSpan = 2,
     .Width = 50},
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
    m_strSolver = record.Solver;
    m_strDate = record.Date;
    m_strTime = record.Time;
}

void CInfoDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_MultiLineText(dx, Idc::FileInfo, m_strFileInfo);
    DDX_Text(dx, Idc::Comment, m_strComment);
    DDX_Text(dx, Idc::Solver, m_strSolver);
    DDX_Text(dx, Idc::SolvedDate, m_strDate);
    DDX_Text(dx, Idc::SolvingTime, m_strTime);
}
