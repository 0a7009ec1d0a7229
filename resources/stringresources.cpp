#include "resources/stringresources.h"

#include "resources/commandids.h"
#include "resources/resourceids.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

enum class PausedUse
{
    Greyed,
    Usable,
};
// Marks the line of a command that stays usable while the time trial is paused.
constexpr PausedUse WhilePaused = PausedUse::Usable;

// A string resource; for a command also what it may do while paused. A new command says it here.
struct CommandString
{
    int Id;
    const char *Text;
    PausedUse Paused = PausedUse::Greyed;
};

const CommandString Strings[] = {
    {Res::AppName, "KelroPro"},
    {Res::IdleText, " "},
    {Res::AccessibleBoard, QT_TRANSLATE_NOOP("Strings", "ナンバープレースの盤")},
    {Res::AccessibleBoardHelp,
     QT_TRANSLATE_NOOP("Strings",
                       "9行9列の盤です。矢印キーでカーソルを動かし、1～9 で数字を入れます。")},
    {Res::AccessibleCell, QT_TRANSLATE_NOOP("Strings", "%1行%2列 %3")},
    {Res::AccessibleGiven, QT_TRANSLATE_NOOP("Strings", "固定数字 %1")},
    {Res::AccessibleQuestion, QT_TRANSLATE_NOOP("Strings", "？マーク")},
    {Res::AccessibleEmpty, QT_TRANSLATE_NOOP("Strings", "空き")},
    {Res::AccessibleNotes, QT_TRANSLATE_NOOP("Strings", "%1、メモ %2")},
    {Res::AccessibleRow, QT_TRANSLATE_NOOP("Strings", "%1行")},
    {Res::AccessibleColumn, QT_TRANSLATE_NOOP("Strings", "%1列")},
    {Res::AccessibleBox, QT_TRANSLATE_NOOP("Strings", "第%1ワク")},
    {Res::AccessibleNameMark, QT_TRANSLATE_NOOP("Strings", "%1、%2")},
    {Res::AccessibleUnitList, QT_TRANSLATE_NOOP("Strings", "%1・%2")},
    {Res::AccessibleSentence, QT_TRANSLATE_NOOP("Strings", "%1。")},
    {Res::AccessibleDuplicate, QT_TRANSLATE_NOOP("Strings", "重複")},
    {Res::AccessibleDuplicateWhere, QT_TRANSLATE_NOOP("Strings", "同じ数字が%1にもあります")},
    {Res::AccessibleDeadEnd, QT_TRANSLATE_NOOP("Strings", "行き詰まり")},
    {Res::AccessibleDeadEndWhy, QT_TRANSLATE_NOOP("Strings", "入る数字がありません")},
    {Res::AccessibleMistake, QT_TRANSLATE_NOOP("Strings", "間違い")},
    {Res::AccessibleMistakeWhy, QT_TRANSLATE_NOOP("Strings", "答えと違う数字です")},
    {Res::AccessibleEmphasis, QT_TRANSLATE_NOOP("Strings", "強調")},
    {Res::AccessibleHintCell, QT_TRANSLATE_NOOP("Strings", "ヒントのマス")},
    {Res::AccessibleHintUnit, QT_TRANSLATE_NOOP("Strings", "ヒントの範囲")},
    {Res::AccessibleCandidates, QT_TRANSLATE_NOOP("Strings", "候補 %1")},
    {Res::AccessibleStruck, QT_TRANSLATE_NOOP("Strings", "ヒントで消える候補 %1")},
    {Res::AccessibleComplete, QT_TRANSLATE_NOOP("Strings", "この面は完成しています")},

    {Cmd::Open, QT_TRANSLATE_NOOP("Strings", "ﾌｧｲﾙより問題集を読み込みます\n開く"), WhilePaused},
    {Cmd::Save, QT_TRANSLATE_NOOP("Strings", "問題集をﾌｧｲﾙに保存します\n保存"), WhilePaused},
    {Cmd::SaveAs, QT_TRANSLATE_NOOP("Strings", "問題集を新しい名前で保存します\n名前をつけて保存"),
     WhilePaused},
    {Cmd::PreviousBoard, QT_TRANSLATE_NOOP("Strings", "前の面をとく\n前の面")},
    {Cmd::NextBoard, QT_TRANSLATE_NOOP("Strings", "次の面をとく\n次の面")},
    {Cmd::Restart, QT_TRANSLATE_NOOP("Strings", "現在の面を最初からやり直します\nやり直し")},
    {Cmd::BoardList, QT_TRANSLATE_NOOP("Strings", "問題の一覧を表示します\n問題の一覧")},
    {Cmd::Exit, QT_TRANSLATE_NOOP("Strings", "ケルロを終了します\n終了"), WhilePaused},
    {Cmd::ToggleEditing, QT_TRANSLATE_NOOP("Strings", "問題の編集を開始 /終了します\n問題の編集")},
    {Cmd::NewCollection,
     QT_TRANSLATE_NOOP("Strings", "新しい空の問題集を作り編集します\n新規問題集"), WhilePaused},
    {Cmd::InsertBlank, QT_TRANSLATE_NOOP("Strings", "新しい白紙の面を追加します\n新しい面(白紙)")},
    {Cmd::InsertComplete,
     QT_TRANSLATE_NOOP("Strings", "新しい完成した面を追加します\n新しい面(完成)")},
    {Cmd::InsertFromFile,
     QT_TRANSLATE_NOOP("Strings", "別の問題集を読み込んで挿入します\nﾌｧｲﾙから")},
    {Cmd::DeleteBoard, QT_TRANSLATE_NOOP("Strings", "現在の面を問題集から削除します\n面の削除")},
    {Cmd::NormalDigits, QT_TRANSLATE_NOOP("Strings", "通常の数字の入力\n数字")},
    {Cmd::GivenDigits, QT_TRANSLATE_NOOP("Strings", "固定数字の入力\n固定数字")},
    {Cmd::EraseDigits, QT_TRANSLATE_NOOP("Strings", "固定数字以外を消去します\n数字の消去")},
    {Cmd::Rotate, QT_TRANSLATE_NOOP("Strings", "面全体を時計回りに回転させます\n回転")},
    {Cmd::MirrorLeftRight, QT_TRANSLATE_NOOP("Strings", "面の左右を反転させます\n左右反転")},
    {Cmd::MirrorTopBottom, QT_TRANSLATE_NOOP("Strings", "面の上下を反転させます\n上下反転")},
    {Cmd::SwapDigits, QT_TRANSLATE_NOOP("Strings", "数字を入れ替えます\n数字の入替")},
    {Cmd::SwapRows, QT_TRANSLATE_NOOP("Strings", "ヨコの行の入れ替えます\n行の入替")},
    {Cmd::SwapColumns, QT_TRANSLATE_NOOP("Strings", "タテの列の入れ替えます\n列の入替")},
    {Cmd::BoxForced, QT_TRANSLATE_NOOP("Strings", "「ワクの必然」を埋めます\nワクの必然")},
    {Cmd::RowColumnForced,
     QT_TRANSLATE_NOOP("Strings", "「行の必然」と｢列の必然｣を埋めます\n行･列の必然")},
    {Cmd::CellForced, QT_TRANSLATE_NOOP("Strings", "「マスの必然」を埋めます\nマスの必然")},
    {Cmd::AllForced, QT_TRANSLATE_NOOP("Strings", "すべての「必然」を埋めます\nすべての必然")},
    {Cmd::EditInformation, QT_TRANSLATE_NOOP("Strings", "問題の情報を編集します\n情報の編集")},
    {Cmd::Password, QT_TRANSLATE_NOOP("Strings", "問題集にパスワードを設定します\nパスワード")},
    {Cmd::Undo, QT_TRANSLATE_NOOP("Strings", "直前に行った操作を元にもどします\n元にもどす")},
    {Cmd::Redo, QT_TRANSLATE_NOOP("Strings", "元にもどした操作をもう一度行います\n再実行")},
    {Cmd::NoteMode, QT_TRANSLATE_NOOP("Strings", "数字のかわりにメモを書き込みます\nメモ入力")},
    {Cmd::NoteDigit1 + 0, QT_TRANSLATE_NOOP("Strings", "メモの\"1\"を書き込み /消去します")},
    {Cmd::NoteDigit1 + 1, QT_TRANSLATE_NOOP("Strings", "メモの\"2\"を書き込み /消去します")},
    {Cmd::NoteDigit1 + 2, QT_TRANSLATE_NOOP("Strings", "メモの\"3\"を書き込み /消去します")},
    {Cmd::NoteDigit1 + 3, QT_TRANSLATE_NOOP("Strings", "メモの\"4\"を書き込み /消去します")},
    {Cmd::NoteDigit1 + 4, QT_TRANSLATE_NOOP("Strings", "メモの\"5\"を書き込み /消去します")},
    {Cmd::NoteDigit1 + 5, QT_TRANSLATE_NOOP("Strings", "メモの\"6\"を書き込み /消去します")},
    {Cmd::NoteDigit1 + 6, QT_TRANSLATE_NOOP("Strings", "メモの\"7\"を書き込み /消去します")},
    {Cmd::NoteDigit1 + 7, QT_TRANSLATE_NOOP("Strings", "メモの\"8\"を書き込み /消去します")},
    {Cmd::NoteDigit1 + 8, QT_TRANSLATE_NOOP("Strings", "メモの\"9\"を書き込み /消去します")},
    {Cmd::AutoNotes,
     QT_TRANSLATE_NOOP(
         "Strings",
         "空いているマスに入る候補の数字をすべてメモに書き込みます\n候補をすべて書き込む")},
    {Cmd::ClearNotes,
     QT_TRANSLATE_NOOP("Strings", "すべてのマスのメモを消去します\nメモをすべて消す")},
    {Cmd::Emphasis1 + 0, QT_TRANSLATE_NOOP("Strings", "数字の\"1\"を強調表示します\n１を強調")},
    {Cmd::Emphasis1 + 1, QT_TRANSLATE_NOOP("Strings", "数字の\"2\"を強調表示します\n２を強調")},
    {Cmd::Emphasis1 + 2, QT_TRANSLATE_NOOP("Strings", "数字の\"3\"を強調表示します\n３を強調")},
    {Cmd::Emphasis1 + 3, QT_TRANSLATE_NOOP("Strings", "数字の\"4\"を強調表示します\n４を強調")},
    {Cmd::Emphasis1 + 4, QT_TRANSLATE_NOOP("Strings", "数字の\"5\"を強調表示します\n５を強調")},
    {Cmd::Emphasis1 + 5, QT_TRANSLATE_NOOP("Strings", "数字の\"6\"を強調表示します\n６を強調")},
    {Cmd::Emphasis1 + 6, QT_TRANSLATE_NOOP("Strings", "数字の\"7\"を強調表示します\n７を強調")},
    {Cmd::Emphasis1 + 7, QT_TRANSLATE_NOOP("Strings", "数字の\"8\"を強調表示します\n８を強調")},
    {Cmd::Emphasis1 + 8, QT_TRANSLATE_NOOP("Strings", "数字の\"9\"を強調表示します\n９を強調")},
    {Cmd::SolveAutomatically, QT_TRANSLATE_NOOP("Strings", "自動的に問題を解きます\n自動解析")},
    {Cmd::ToolBar, QT_TRANSLATE_NOOP("Strings", "ﾂｰﾙﾊﾞｰの表示 /非表示を切り替えます\nﾂｰﾙﾊﾞｰ"),
     WhilePaused},
    {Cmd::StatusBar, QT_TRANSLATE_NOOP("Strings", "ｽﾃｰﾀｽﾊﾞｰの表示 /非表示を切り替えます\nｽﾃｰﾀｽﾊﾞｰ"),
     WhilePaused},
    {Cmd::Information, QT_TRANSLATE_NOOP("Strings", "問題の情報を表示します\n情報")},
    {Cmd::Settings, QT_TRANSLATE_NOOP("Strings", "ケルロの設定を変更します\n設定")},
    {Cmd::HelpContents, QT_TRANSLATE_NOOP("Strings", "ヘルプファイルの目次を表示します\nヘルプ"),
     WhilePaused},
    {Cmd::About, QT_TRANSLATE_NOOP("Strings", "ﾌﾟﾛｸﾞﾗﾑに関する情報を表示します"), WhilePaused},
    {Cmd::MenuErase, QT_TRANSLATE_NOOP("Strings", "取り消し")},
    {Cmd::MenuDigit1 + 0, QT_TRANSLATE_NOOP("Strings", "\"1\"に確定")},
    {Cmd::MenuDigit1 + 1, QT_TRANSLATE_NOOP("Strings", "\"2\"に確定")},
    {Cmd::MenuDigit1 + 2, QT_TRANSLATE_NOOP("Strings", "\"3\"に確定")},
    {Cmd::MenuDigit1 + 3, QT_TRANSLATE_NOOP("Strings", "\"4\"に確定")},
    {Cmd::MenuDigit1 + 4, QT_TRANSLATE_NOOP("Strings", "\"5\"に確定")},
    {Cmd::MenuDigit1 + 5, QT_TRANSLATE_NOOP("Strings", "\"6\"に確定")},
    {Cmd::MenuDigit1 + 6, QT_TRANSLATE_NOOP("Strings", "\"7\"に確定")},
    {Cmd::MenuDigit1 + 7, QT_TRANSLATE_NOOP("Strings", "\"8\"に確定")},
    {Cmd::MenuDigit1 + 8, QT_TRANSLATE_NOOP("Strings", "\"9\"に確定")},
    {Cmd::MenuQuestion, QT_TRANSLATE_NOOP("Strings", "？マークをつける")},
    {Cmd::DefaultHelp, nullptr, WhilePaused},
    {Cmd::Help, QT_TRANSLATE_NOOP("Strings", "現在のﾀｽｸまたはｺﾏﾝﾄﾞのﾍﾙﾌﾟを表示\nﾍﾙﾌﾟ"),
     WhilePaused},
    {Cmd::CopyBoard,
     QT_TRANSLATE_NOOP(
         "Strings", "現在の面の固定数字を81文字の形でクリップボードにコピーします\n問題のコピー")},
    {Cmd::PasteBoard,
     QT_TRANSLATE_NOOP("Strings",
                       "クリップボードの問題で現在の面の固定数字を置き換えます\n問題の貼り付け")},
    {Cmd::ExportLines,
     QT_TRANSLATE_NOOP("Strings",
                       "問題集の固定数字を1行1面のテキストファイルに書き出します\n書き出す")},
    {Cmd::MakeUnique,
     QT_TRANSLATE_NOOP("Strings", "解を最も多く減らす固定数字を1つ加えます\n唯一解にする")},
    {Cmd::GenerateCollection,
     QT_TRANSLATE_NOOP("Strings", "新しい問題を作って問題集にします\n新しい問題集を作る"),
     WhilePaused},
    {Cmd::InsertPuzzle1 + 0,
     QT_TRANSLATE_NOOP("Strings", "初級の新しい問題を作って追加します\n新しい問題(初級)")},
    {Cmd::InsertPuzzle1 + 1,
     QT_TRANSLATE_NOOP("Strings", "中級の新しい問題を作って追加します\n新しい問題(中級)")},
    {Cmd::InsertPuzzle1 + 2,
     QT_TRANSLATE_NOOP("Strings", "上級の新しい問題を作って追加します\n新しい問題(上級)")},
    {Cmd::ShippedCollection1 + 0,
     QT_TRANSLATE_NOOP("Strings", "ケルロについてくる初級の問題集を開きます\n付属の問題集(初級)"),
     WhilePaused},
    {Cmd::ShippedCollection1 + 1,
     QT_TRANSLATE_NOOP("Strings", "ケルロについてくる中級の問題集を開きます\n付属の問題集(中級)"),
     WhilePaused},
    {Cmd::ShippedCollection1 + 2,
     QT_TRANSLATE_NOOP("Strings", "ケルロについてくる上級の問題集を開きます\n付属の問題集(上級)"),
     WhilePaused},
    {Cmd::RecentFile1 + 0, QT_TRANSLATE_NOOP("Strings", "この問題集を開きます"), WhilePaused},
    {Cmd::RecentFile1 + 1, QT_TRANSLATE_NOOP("Strings", "この問題集を開きます"), WhilePaused},
    {Cmd::RecentFile1 + 2, QT_TRANSLATE_NOOP("Strings", "この問題集を開きます"), WhilePaused},
    {Cmd::RecentFile1 + 3, QT_TRANSLATE_NOOP("Strings", "この問題集を開きます"), WhilePaused},
    {Cmd::RecentFile1 + 4, QT_TRANSLATE_NOOP("Strings", "この問題集を開きます"), WhilePaused},
    {Cmd::RecentFile1 + 5, QT_TRANSLATE_NOOP("Strings", "この問題集を開きます"), WhilePaused},
    {Cmd::RecentFile1 + 6, QT_TRANSLATE_NOOP("Strings", "この問題集を開きます"), WhilePaused},
    {Cmd::RecentFile1 + 7, QT_TRANSLATE_NOOP("Strings", "この問題集を開きます"), WhilePaused},
    {Cmd::Pause, QT_TRANSLATE_NOOP("Strings", "時計を止めて面を隠します /再開します\n一時停止"),
     WhilePaused},
    {Cmd::Print, QT_TRANSLATE_NOOP("Strings", "問題を印刷します\n印刷")},
    {Cmd::PrintPreview,
     QT_TRANSLATE_NOOP("Strings", "印刷する問題を画面で確かめます\n印刷プレビュー")},
    {Cmd::Hint,
     QT_TRANSLATE_NOOP("Strings",
                       "次の一手を理由とともに示します。もう一度押すとその手を打ちます\nヒント")},
    {Cmd::CheckEntries,
     QT_TRANSLATE_NOOP("Strings", "入力した数字が正しいかを確かめます\n答え合わせ")},
    {Cmd::ExportPdf, QT_TRANSLATE_NOOP("Strings", "問題を PDF ﾌｧｲﾙに書き出します\nPDF に書き出す")},
};

} // namespace

std::span<const StringEntry> StringResources()
{
    static const std::vector<StringEntry> entries = [] {
        std::vector<StringEntry> strings;
        for (const CommandString &entry : Strings)
            strings.push_back({entry.Id, entry.Text});
        return strings;
    }();
    return entries;
}

bool UsableWhilePaused(int id)
{
    return std::any_of(std::begin(Strings), std::end(Strings), [id](const CommandString &entry) {
        return entry.Id == id && entry.Paused == PausedUse::Usable;
    });
}

QString ProgramTitle()
{
    return QCoreApplication::translate("Strings", "ケルロ");
}
