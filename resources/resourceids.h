#pragma once

// Numbers of the menu, toolbar, accelerator and string resources.
namespace Res {

inline constexpr int ContextMenus = 103; // four popups, see ContextPopup
inline constexpr int SolvingMenu = 104;
inline constexpr int EditingMenu = 105;
inline constexpr int MainToolBar = 104;
inline constexpr int EditToolBar = 119;
inline constexpr int Accelerators = 130;

inline constexpr int AboutDialog = 105;
inline constexpr int ProgramIcon = 101;
inline constexpr int CollectionIcon = 102;

inline constexpr int AppName = 57344;
inline constexpr int IdleText = 57345;

} // namespace Res

// The popups of the context-menu resource, in resource order.
enum class ContextPopup : int
{
    SolvingDigits = 0,
    SolvingGeneral = 1,
    EditingGeneral = 2,
    EditingDigits = 3,
};
