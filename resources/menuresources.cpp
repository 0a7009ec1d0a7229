#include "resources/menuresources.h"

#include "resources/commandids.h"
#include "resources/resourceids.h"

namespace {

// Popups of a context-menu resource carry no visible title.
const MenuEntry ContextMenuTable[] = {
    {MenuPopup, 0, ""},
    {MenuItem, Cmd::MenuDigit1 + 0, "１"},
    {MenuItem, Cmd::MenuDigit1 + 1, "２"},
    {MenuItem, Cmd::MenuDigit1 + 2, "３"},
    {MenuItem, Cmd::MenuDigit1 + 3, "４"},
    {MenuItem, Cmd::MenuDigit1 + 4, "５"},
    {MenuItem, Cmd::MenuDigit1 + 5, "６"},
    {MenuItem, Cmd::MenuDigit1 + 6, "７"},
    {MenuItem, Cmd::MenuDigit1 + 7, "８"},
    {MenuItem, Cmd::MenuDigit1 + 8, "９"},
    {MenuSeparator},
    {MenuItem, Cmd::MenuErase, "取消"},
    {MenuEnd},

    {MenuPopup, 0, ""},
    {MenuItem, Cmd::Open, "ﾌｧｲﾙを開く ..."},
    {MenuItem, Cmd::Save, "ﾌｧｲﾙに保存(&S)"},
    {MenuItem, Cmd::SaveAs, "名前をつけてﾌｧｲﾙに保存 ..."},
    {MenuSeparator},
    {MenuItem, Cmd::PreviousBoard, "前の面"},
    {MenuItem, Cmd::NextBoard, "次の面"},
    {MenuItem, Cmd::Restart, "やり直し"},
    {MenuItem, Cmd::BoardList, "問題の一覧 ..."},
    {MenuEnd},

    {MenuPopup, 0, ""},
    {MenuItem, Cmd::Undo, "元にもどす"},
    {MenuSeparator},
    {MenuItem, Cmd::GivenDigits, "固定数字"},
    {MenuSeparator},
    {MenuItem, Cmd::EraseDigits, "数字の消去"},
    {MenuPopup, 0, "必然をうめる"},
    {MenuItem, Cmd::AllForced, "すべての必然"},
    {MenuSeparator},
    {MenuItem, Cmd::BoxForced, "ワクの必然"},
    {MenuItem, Cmd::RowColumnForced, "行･列の必然"},
    {MenuItem, Cmd::CellForced, "マスの必然"},
    {MenuEnd},
    {MenuSeparator},
    {MenuItem, Cmd::PreviousBoard, "前の面"},
    {MenuItem, Cmd::NextBoard, "次の面"},
    {MenuItem, Cmd::Restart, "やり直し"},
    {MenuItem, Cmd::BoardList, "問題の一覧"},
    {MenuEnd},

    {MenuPopup, 0, ""},
    {MenuItem, Cmd::MenuDigit1 + 0, "１"},
    {MenuItem, Cmd::MenuDigit1 + 1, "２"},
    {MenuItem, Cmd::MenuDigit1 + 2, "３"},
    {MenuItem, Cmd::MenuDigit1 + 3, "４"},
    {MenuItem, Cmd::MenuDigit1 + 4, "５"},
    {MenuItem, Cmd::MenuDigit1 + 5, "６"},
    {MenuItem, Cmd::MenuDigit1 + 6, "７"},
    {MenuItem, Cmd::MenuDigit1 + 7, "８"},
    {MenuItem, Cmd::MenuDigit1 + 8, "９"},
    {MenuSeparator},
    {MenuItem, Cmd::MenuQuestion, "？"},
    {MenuItem, Cmd::MenuErase, "取消"},
    {MenuEnd},
};

// The menu bar of solving mode.
const MenuEntry SolvingMenuTable[] = {
    {MenuPopup, 0, "ｹﾞｰﾑ(&G)"},
    {MenuItem, Cmd::Open, "ﾌｧｲﾙを開く(&O)...\tCtrl+O"},
    {MenuItem, Cmd::Save, "ﾌｧｲﾙに保存(&S)\tCtrl+S"},
    {MenuItem, Cmd::SaveAs, "名前をつけて保存(&A)...\tF12"},
    {MenuItem, Cmd::ExportLines, "書き出す(&X)..."},
    {MenuSeparator},
    {MenuItem, Cmd::PreviousBoard, "前の面(&P)\tCtrl+P"},
    {MenuItem, Cmd::NextBoard, "次の面(&N)\tCtrl+N"},
    {MenuItem, Cmd::Restart, "やり直し(&R)"},
    {MenuItem, Cmd::BoardList, "問題の一覧(&M)...\tCtrl+L"},
    {MenuSeparator},
    {MenuItem, Cmd::Exit, "終了(&E)\tCtrl+Q"},
    {MenuEnd},

    {MenuPopup, 0, "編集(&E)"},
    {MenuItem, Cmd::ToggleEditing, "編集の開始(&E)"},
    {MenuItem, Cmd::NewCollection, "新規問題集(&N)"},
    {MenuSeparator},
    {MenuItem, Cmd::CopyBoard, "問題のコピー(&O)\tCtrl+C"},
    {MenuEnd},

    {MenuPopup, 0, "解く(&S)"},
    {MenuItem, Cmd::Undo, "元にもどす(&U)\tCtrl+Z"},
    {MenuPopup, 0, "強調表示(&E)"},
    {MenuItem, Cmd::Emphasis1 + 0, "&1を強調"},
    {MenuItem, Cmd::Emphasis1 + 1, "&2を強調"},
    {MenuItem, Cmd::Emphasis1 + 2, "&3を強調"},
    {MenuItem, Cmd::Emphasis1 + 3, "&4を強調"},
    {MenuItem, Cmd::Emphasis1 + 4, "&5を強調"},
    {MenuItem, Cmd::Emphasis1 + 5, "&6を強調"},
    {MenuItem, Cmd::Emphasis1 + 6, "&7を強調"},
    {MenuItem, Cmd::Emphasis1 + 7, "&8を強調"},
    {MenuItem, Cmd::Emphasis1 + 8, "&9を強調"},
    {MenuEnd},
    {MenuSeparator},
    {MenuItem, Cmd::SolveAutomatically, "自動で解く(&A)\tCtrl+A"},
    {MenuSeparator},
    {MenuItem, Cmd::Pause, "一時停止(&T)\tPause"},
    {MenuEnd},

    {MenuPopup, 0, "表示(&V)"},
    {MenuItem, Cmd::ToolBar, "ﾂｰﾙﾊﾞｰ(&T)"},
    {MenuItem, Cmd::StatusBar, "ｽﾃｰﾀｽﾊﾞｰ(&S)"},
    {MenuSeparator},
    {MenuItem, Cmd::Information, "問題の情報(&I)..."},
    {MenuItem, Cmd::Settings, "設定(&O)..."},
    {MenuEnd},

    {MenuPopup, 0, "ﾍﾙﾌﾟ(&H)"},
    {MenuItem, Cmd::HelpContents, "目次(&C)\tF1"},
    {MenuSeparator},
    {MenuItem, Cmd::About, "ケルロについて(&A)..."},
    {MenuEnd},
};

// The menu bar of editing mode: the solving menus with the editor's "編集(&E)".
const MenuEntry EditingMenuTable[] = {
    {MenuPopup, 0, "ｹﾞｰﾑ(&G)"},
    {MenuItem, Cmd::Open, "ﾌｧｲﾙを開く(&O)...\tCtrl+O"},
    {MenuItem, Cmd::Save, "ﾌｧｲﾙに保存(&S)\tCtrl+S"},
    {MenuItem, Cmd::SaveAs, "名前をつけて保存(&A)...\tF12"},
    {MenuItem, Cmd::ExportLines, "書き出す(&X)..."},
    {MenuSeparator},
    {MenuItem, Cmd::PreviousBoard, "前の面(&P)\tCtrl+P"},
    {MenuItem, Cmd::NextBoard, "次の面(&N)\tCtrl+N"},
    {MenuItem, Cmd::Restart, "やり直し(&R)"},
    {MenuItem, Cmd::BoardList, "問題の一覧(&M)...\tCtrl+L"},
    {MenuSeparator},
    {MenuItem, Cmd::Exit, "終了(&E)\tCtrl+Q"},
    {MenuEnd},

    {MenuPopup, 0, "編集(&E)"},
    {MenuItem, Cmd::ToggleEditing, "編集の終了(&E)"},
    {MenuItem, Cmd::NewCollection, "新規問題集(&N)"},
    {MenuSeparator},
    {MenuItem, Cmd::CopyBoard, "問題のコピー(&O)\tCtrl+C"},
    {MenuItem, Cmd::PasteBoard, "問題の貼り付け(&V)\tCtrl+V"},
    {MenuSeparator},
    {MenuPopup, 0, "面の挿入(&I)"},
    {MenuItem, Cmd::InsertBlank, "新しい面(白紙) (&W)"},
    {MenuItem, Cmd::InsertComplete, "新しい面(完成) (&C)"},
    {MenuItem, Cmd::InsertFromFile, "ﾌｧｲﾙから読込(&F)..."},
    {MenuEnd},
    {MenuItem, Cmd::DeleteBoard, "面の削除(&D)"},
    {MenuSeparator},
    {MenuItem, Cmd::EraseDigits, "数字の消去(&L)"},
    {MenuPopup, 0, "変形(&T)"},
    {MenuItem, Cmd::Rotate, "回転(&R)"},
    {MenuItem, Cmd::MirrorLeftRight, "左右反転(&H)"},
    {MenuItem, Cmd::MirrorTopBottom, "上下反転(&V)"},
    {MenuEnd},
    {MenuPopup, 0, "入れ替え(&S)"},
    {MenuItem, Cmd::SwapDigits, "数字の入替(&N)"},
    {MenuItem, Cmd::SwapRows, "行の入替(&L)"},
    {MenuItem, Cmd::SwapColumns, "列の入替(&C)"},
    {MenuEnd},
    {MenuPopup, 0, "必然をうめる(&A)"},
    {MenuItem, Cmd::BoxForced, "ワクの必然(&B)"},
    {MenuItem, Cmd::RowColumnForced, "行･列の必然(&L)"},
    {MenuItem, Cmd::CellForced, "マスの必然(&N)"},
    {MenuSeparator},
    {MenuItem, Cmd::AllForced, "すべての必然(&A)"},
    {MenuEnd},
    {MenuItem, Cmd::MakeUnique, "唯一解にする(&U)"},
    {MenuSeparator},
    {MenuItem, Cmd::EditInformation, "問題の情報(&C)..."},
    {MenuItem, Cmd::Password, "パスワード(&P)..."},
    {MenuEnd},

    {MenuPopup, 0, "解く(&S)"},
    {MenuItem, Cmd::Undo, "元にもどす(&U)\tCtrl+Z"},
    {MenuPopup, 0, "強調表示(&E)"},
    {MenuItem, Cmd::Emphasis1 + 0, "&1を強調"},
    {MenuItem, Cmd::Emphasis1 + 1, "&2を強調"},
    {MenuItem, Cmd::Emphasis1 + 2, "&3を強調"},
    {MenuItem, Cmd::Emphasis1 + 3, "&4を強調"},
    {MenuItem, Cmd::Emphasis1 + 4, "&5を強調"},
    {MenuItem, Cmd::Emphasis1 + 5, "&6を強調"},
    {MenuItem, Cmd::Emphasis1 + 6, "&7を強調"},
    {MenuItem, Cmd::Emphasis1 + 7, "&8を強調"},
    {MenuItem, Cmd::Emphasis1 + 8, "&9を強調"},
    {MenuEnd},
    {MenuSeparator},
    {MenuItem, Cmd::SolveAutomatically, "自動で解く(&A)"},
    {MenuEnd},

    {MenuPopup, 0, "表示(&V)"},
    {MenuItem, Cmd::ToolBar, "ﾂｰﾙﾊﾞｰ(&T)"},
    {MenuItem, Cmd::StatusBar, "ｽﾃｰﾀｽﾊﾞｰ(&S)"},
    {MenuSeparator},
    {MenuItem, Cmd::Information, "問題の情報(&I)..."},
    {MenuItem, Cmd::Settings, "設定(&O)..."},
    {MenuEnd},

    {MenuPopup, 0, "ﾍﾙﾌﾟ(&H)"},
    {MenuItem, Cmd::HelpContents, "目次(&C)\tF1"},
    {MenuSeparator},
    {MenuItem, Cmd::About, "ケルロについて(&A)..."},
    {MenuEnd},
};

} // namespace

std::span<const MenuEntry> MenuResource(int id)
{
    switch (id) {
    case Res::ContextMenus:
        return ContextMenuTable;
    case Res::SolvingMenu:
        return SolvingMenuTable;
    case Res::EditingMenu:
        return EditingMenuTable;
    default:
        return {};
    }
}
