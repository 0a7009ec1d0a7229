// The settings sheet: the pages work on copies of the settings, and only OK copies them back.

#include "settings/settings.h"

#include "settings/ppassist.h"
#include "settings/ppcolorcust.h"
#include "settings/ppeditmode.h"
#include "settings/ppregistfile.h"
#include "settings/ppsave.h"
#include "toolkit/propertysheet.h"

#include <QCoreApplication>
#include <QTabWidget>

namespace {

// A flag of the settings and the page member that edits it.
template<class Page>
struct FlagMember
{
    int Page::*Member;
    std::uint32_t Bit;
};

constexpr FlagMember<CPPSave> SaveFlags[] = {
    {&CPPSave::m_bAutoSave, AutoSave},
    {&CPPSave::m_bAskSave, AskSave},
};

constexpr FlagMember<CPPAssist> AssistFlags[] = {
    {&CPPAssist::m_bShowDuplicate, ShowDuplicate},   {&CPPAssist::m_bShowDeadEnd, ShowDeadEnd},
    {&CPPAssist::m_bDisableIllegal, DisableIllegal}, {&CPPAssist::m_bDblClickNinth, DblClickNinth},
    {&CPPAssist::m_bNoEmphasisDone, NoEmphasisDone},
};

constexpr FlagMember<CPPEditMode> EditModeFlags[] = {
    {&CPPEditMode::m_bConfirmDelete, ConfirmDelete},
    {&CPPEditMode::m_bDblClickErase, DblClickErase},
    {&CPPEditMode::m_bUseQuestion, UseQuestion},
    {&CPPEditMode::m_bCursorAdvance, CursorAdvance},
};

template<class Page, std::size_t N>
void flagsToPage(const CSettings &settings, Page &page, const FlagMember<Page> (&flags)[N])
{
    for (const FlagMember<Page> &flag : flags)
        page.*flag.Member = (settings.Flags & flag.Bit) ? 1 : 0;
}

template<class Page, std::size_t N>
void flagsFromPage(CSettings &settings, const Page &page, const FlagMember<Page> (&flags)[N])
{
    for (const FlagMember<Page> &flag : flags)
        settings.SetFlag(flag.Bit, page.*flag.Member);
}

} // namespace

int CSettings::EditSettings(QWidget *parent)
{
    CPPSave save;
    CPPAssist assist;
    CPPColorCust colors;
    CPPEditMode editMode;
    CPPRegistFile regist;

    save.m_nSaveMode = SaveMode(-1);
    flagsToPage(*this, save, SaveFlags);
    save.m_bAutoPause = AutoPause != 0 ? 1 : 0;
    save.m_bReopenLast = ReopenLast != 0 ? 1 : 0;
    flagsToPage(*this, assist, AssistFlags);
    assist.m_bErasePeerNotes = ErasePeerNotes;
    flagsToPage(*this, editMode, EditModeFlags);
    for (int i = 0; i < ColorCount; ++i)
        colors.m_crColors[size_t(i)] = GetColor(i);
    colors.m_bFollowDesktop = FollowDesktop != 0 ? 1 : 0;
    colors.m_bMarkShapes = MarkShapes != 0 ? 1 : 0;
    regist.m_strLanguage = Language;

    CPropertySheet sheet(QCoreApplication::translate("CSettings", "設定"), parent);
    for (CPropertyPage *page :
         {static_cast<CPropertyPage *>(&save), static_cast<CPropertyPage *>(&assist),
          static_cast<CPropertyPage *>(&colors), static_cast<CPropertyPage *>(&editMode),
          static_cast<CPropertyPage *>(&regist)})
        sheet.AddPage(*page);
    // Every tab in sight, as the pages are few.
    if (auto *tabs = sheet.findChild<QTabWidget *>())
        tabs->setUsesScrollButtons(false);
    sheet.SetActivePage(0);
    const int result = sheet.DoModal();
    if (result != IDOK)
        return result;

    SaveMode(save.m_nSaveMode);
    flagsFromPage(*this, save, SaveFlags);
    AutoPause = save.m_bAutoPause;
    ReopenLast = save.m_bReopenLast;
    flagsFromPage(*this, assist, AssistFlags);
    ErasePeerNotes = assist.m_bErasePeerNotes != 0 ? 1 : 0;
    flagsFromPage(*this, editMode, EditModeFlags);
    for (int i = 0; i < ColorCount; ++i)
        SetColor(i, colors.m_crColors[size_t(i)]);
    FollowDesktop = colors.m_bFollowDesktop != 0 ? 1 : 0;
    MarkShapes = colors.m_bMarkShapes != 0 ? 1 : 0;
    Language = regist.m_strLanguage;
    return result;
}
