<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>ケルロ  Version %1</source>
        <extracomment>%1 the version of the program.</extracomment>
        <translation>Kelro  Version %1</translation>
    </message>
    <message>
        <source>ナンバープレースの問題集を解いて作るパズルゲーム</source>
        <translation>A number-placement puzzle game: solve collections and write your own</translation>
    </message>
    <message>
        <source>Linux 版 (Qt 6)</source>
        <translation>Linux version (Qt 6)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ケルロについて</source>
        <translation>About Kelro</translation>
    </message>
</context>
<context>
    <name>CBoardListDlg</name>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>解いた人</source>
        <translation>Solved by</translation>
    </message>
    <message>
        <source>解いた日</source>
        <extracomment>The widest date the column shows, in the form of the dates of records.</extracomment>
        <translation>Solved on</translation>
    </message>
    <message>
        <source>0000/00/00</source>
        <translation>00 Mmm 0000</translation>
    </message>
    <message>
        <source>所要時間</source>
        <translation>Time taken</translation>
    </message>
    <message>
        <source>難易度</source>
        <extracomment>The widest rating the column shows: the text of a board that needs search.</extracomment>
        <translation>Rating</translation>
    </message>
    <message>
        <source>解</source>
        <extracomment>The widest of the texts 唯一解, 解が複数 and 解なし.</extracomment>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>解が複数</source>
        <translation>Several solutions</translation>
    </message>
    <message>
        <source>&lt;no comment&gt;</source>
        <translation>&lt;no comment&gt;</translation>
    </message>
    <message>
        <source>探索が必要</source>
        <translation>Needs search</translation>
    </message>
</context>
<context>
    <name>CClearDlg</name>
    <message>
        <source>名前を入力してください</source>
        <translation>Please enter your name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>クリア !!!</source>
        <translation>Solved!!!</translation>
    </message>
    <message>
        <source>記録更新 !!!</source>
        <translation>New Record!!!</translation>
    </message>
</context>
<context>
    <name>CEditWnd</name>
    <message>
        <source>すべての編集作業を取り消しますか？</source>
        <translation>Take back all editing of this board?</translation>
    </message>
    <message>
        <source>クリップボードに問題のデータがありません。</source>
        <translation>The clipboard holds no puzzle.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>進む</source>
        <translation>Forward</translation>
    </message>
</context>
<context>
    <name>CHintPane</name>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>CInfoDlg</name>
    <message>
        <source>ﾌｧｲﾙの情報</source>
        <translation>Collection information</translation>
    </message>
    <message>
        <source>この面のｺﾒﾝﾄ：</source>
        <translation>Comment on this board:</translation>
    </message>
    <message>
        <source>解いた人：</source>
        <translation>Solved by:</translation>
    </message>
    <message>
        <source>解いた日時：</source>
        <translation>Solved on:</translation>
    </message>
    <message>
        <source>所要時間：</source>
        <translation>Time taken:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>問題の情報</source>
        <translation>Board Information</translation>
    </message>
</context>
<context>
    <name>CInfoEditDlg</name>
    <message>
        <source>ﾌｧｲﾙの情報</source>
        <translation>Collection information</translation>
    </message>
    <message>
        <source>この面のｺﾒﾝﾄ：</source>
        <translation>Comment on this board:</translation>
    </message>
    <message>
        <source>解いた人：</source>
        <translation>Solved by:</translation>
    </message>
    <message>
        <source>解いた日時：</source>
        <translation>Solved on:</translation>
    </message>
    <message>
        <source>所要時間：</source>
        <translation>Time taken:</translation>
    </message>
    <message>
        <source>記録のｸﾘｱ</source>
        <translation>Clear Record</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>問題の情報</source>
        <translation>Board Information</translation>
    </message>
</context>
<context>
    <name>CListDlg</name>
    <message>
        <source>この面を解く</source>
        <translation>Solve This Board</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>問題の一覧</source>
        <translation>Board List</translation>
    </message>
</context>
<context>
    <name>CListEditDlg</name>
    <message>
        <source>順番変更</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>上に (&amp;U)</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>下に (&amp;D)</source>
        <translation>&amp;Down</translation>
    </message>
    <message>
        <source>一番上 (&amp;T)</source>
        <translation>To &amp;Top</translation>
    </message>
    <message>
        <source>一番下 (&amp;B)</source>
        <translation>To &amp;Bottom</translation>
    </message>
    <message>
        <source>記録のクリア</source>
        <translation>Clear Records</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>この面を編集</source>
        <translation>Edit This Board</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>問題の一覧</source>
        <translation>Board List</translation>
    </message>
    <message>
        <source>この面を削除しますか？</source>
        <translation>Delete this board?</translation>
    </message>
</context>
<context>
    <name>CMainWnd</name>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>The help pages cannot be found.</translation>
    </message>
    <message>
        <source>経過時間 %1</source>
        <extracomment>The running clock of a time trial: %1 the time taken so far.</extracomment>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>メモ入力</source>
        <translation>Note mode</translation>
    </message>
    <message>
        <source>メモリが足りません。</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source> (編集モード)</source>
        <translation> (Editing Mode)</translation>
    </message>
    <message>
        <source>この問題集のパスワードの情報が壊れています。</source>
        <translation>The password data of this collection is damaged.</translation>
    </message>
    <message>
        <source>パスワードが違います</source>
        <translation>The password is wrong</translation>
    </message>
    <message>
        <source>パスワードを確認しています…</source>
        <translation>Checking the password…</translation>
    </message>
    <message>
        <source>Kelro Data File (*.kelro)|*.kelro;*.kel|Kelro Text File (*.txt)|*.txt||</source>
        <translation>Kelro Data File (*.kelro)|*.kelro;*.kel|Kelro Text File (*.txt)|*.txt||</translation>
    </message>
    <message>
        <source>Kelro Data File (*.kelro)|*.kelro||</source>
        <translation>Kelro Data File (*.kelro)|*.kelro||</translation>
    </message>
    <message>
        <source>Kelro Text File (*.txt)|*.txt||</source>
        <translation>Kelro Text File (*.txt)|*.txt||</translation>
    </message>
    <message>
        <source>新規 問題集</source>
        <translation>New Collection</translation>
    </message>
    <message>
        <source>問題集を読み込んでいます…</source>
        <translation>Reading the collection…</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑをﾌｧｲﾙに保存しますか？</source>
        <translation>Save the game to its file?</translation>
    </message>
    <message>
        <source>この面を削除しますか？</source>
        <translation>Delete this board?</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>「すべての必然」だけで解けます。</source>
        <translation>&quot;All Forced Digits&quot; alone solves it.</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>「自動で解く」で解けますが、「すべての必然」だけでは解けません。</source>
        <translation>&quot;Solve Automatically&quot; solves it, &quot;All Forced Digits&quot; alone does not.</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>「自動で解く」では解ききれません。</source>
        <translation>&quot;Solve Automatically&quot; does not solve it.</translation>
    </message>
    <message>
        <source>点対称</source>
        <translation>half-turn symmetry</translation>
    </message>
    <message>
        <source>左右対称</source>
        <translation>mirror symmetry</translation>
    </message>
    <message>
        <source>対称なし</source>
        <translation>no symmetry</translation>
    </message>
    <message>
        <source>ケルロ %1の問題集 (%2問、%3)
どの面も答えはひとつで、%4</source>
        <extracomment>The information text of a generated collection: %1 the level, %2 the number of boards, %3 the symmetry of the givens, %4 how the boards are solved.</extracomment>
        <translation>Kelro %1 collection (%2 puzzles, %3)
Every board has exactly one solution. %4</translation>
    </message>
    <message>
        <source>
%1 に種 %2 で作りました。</source>
        <extracomment>%1 the day the collection was made, %2 the seed of its boards.</extracomment>
        <translation>
Made on %1 from the seed %2.</translation>
    </message>
    <message>
        <source>
(kelro-tool generate --level %1 --count %2 --symmetry %3 --seed %4 で同じ問題集ができます。)</source>
        <translation>
(kelro-tool generate --level %1 --count %2 --symmetry %3 --seed %4 makes the same collection.)</translation>
    </message>
    <message>
        <source>問題を作れませんでした。</source>
        <translation>No puzzle could be made.</translation>
    </message>
    <message>
        <source>%1 第%2問</source>
        <extracomment>The comment of a generated board: %1 the level, %2 its number in the collection.</extracomment>
        <translation>%1 No. %2</translation>
    </message>
    <message>
        <source>ヒントや答え合わせを使うと、この面の記録は残りません。
よろしいですか？</source>
        <translation>With a hint or a check, this board will not be recorded.
Go on?</translation>
    </message>
    <message>
        <source>&quot; ﾀｲﾑﾄﾗｲｱﾙ ﾓｰﾄﾞ &quot; を選択すると
全ての答えが消去されます。</source>
        <translation>Choosing &quot;Time-trial mode&quot;
erases every answer.</translation>
    </message>
    <message>
        <source>この面を中断します。</source>
        <translation>This board will be abandoned.</translation>
    </message>
    <message>
        <source>記録 %1</source>
        <extracomment>%1 the time of the board&apos;s record.</extracomment>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>ｸﾘｱ: %1</source>
        <extracomment>%1 the day the board was solved, without the clock.</extracomment>
        <translation>Solved: %1</translation>
    </message>
    <message>
        <source>この問題を最初からやり直しますか？</source>
        <translation>Start this puzzle again from the beginning?</translation>
    </message>
    <message>
        <source>ヒントを使ったので、記録は残りません</source>
        <translation>A hint was used, so the board is not recorded</translation>
    </message>
    <message>
        <source>パスワードを削除しますか？</source>
        <translation>Remove the password?</translation>
    </message>
    <message>
        <source>パスワードを設定しています…</source>
        <translation>Setting the password…</translation>
    </message>
    <message>
        <source>パスワードを設定できませんでした。</source>
        <translation>The password could not be set.</translation>
    </message>
    <message>
        <source>PDF ﾌｧｲﾙ (*.pdf)|*.pdf||</source>
        <translation>PDF File (*.pdf)|*.pdf||</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>PDF に書き出す</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>印刷する面がありません。</source>
        <translation>There are no boards to print.</translation>
    </message>
    <message>
        <source>印刷しています...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>The boards could not be printed.</translation>
    </message>
    <message>
        <source>プレビューには最初の %1 ページだけを表示します。</source>
        <translation>The preview shows only the first %1 pages.</translation>
    </message>
    <message>
        <source>PDF を書き出しています...</source>
        <translation>Writing the PDF...</translation>
    </message>
    <message>
        <source>PDF ﾌｧｲﾙを書き出せませんでした。</source>
        <translation>The PDF file could not be written.</translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>初級 (「すべての必然」だけで解ける 30 面)</source>
        <translation>Beginner (30 boards that &quot;All Forced Digits&quot; alone solves)</translation>
    </message>
    <message>
        <source>中級 (「自動で解く」で解ける 30 面)</source>
        <translation>Intermediate (30 boards that &quot;Solve Automatically&quot; solves)</translation>
    </message>
    <message>
        <source>上級 (「自動で解く」では解ききれない 30 面)</source>
        <translation>Advanced (30 boards beyond &quot;Solve Automatically&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>できあがった %n 面を残しますか？</source>
        <translation>
            <numerusform>Keep the %n board made?</numerusform>
            <numerusform>Keep the %n boards made?</numerusform>
        </translation>
    </message>
    <message>
        <source>問題を作っています</source>
        <translation>Making Puzzles</translation>
    </message>
    <message>
        <source>%1 面のうち %2 面できました</source>
        <extracomment>%1 the number of boards asked for, %2 those made so far.</extracomment>
        <translation>%2 of %1 boards made</translation>
    </message>
    <message>
        <source>まもなく終わります</source>
        <translation>Almost done</translation>
    </message>
    <message numerus="yes">
        <source>残り 約 %n 秒</source>
        <translation>
            <numerusform>About %n second left</numerusform>
            <numerusform>About %n seconds left</numerusform>
        </translation>
    </message>
    <message>
        <source>ケルロ %1の問題集 (%2問、%3、難易度 %5)
どの面も答えはひとつで、%4</source>
        <extracomment>The same for boards of a rating range: %5 the range, as 6.0-7.9.</extracomment>
        <translation>Kelro %1 collection (%2 puzzles, %3, rated %5)
Every board has exactly one solution. %4</translation>
    </message>
    <message>
        <source>
(kelro-tool generate --level %1 --count %2 --symmetry %3 --seed %4 --rating %5 で同じ問題集ができます。)</source>
        <extracomment>The same for boards of a rating range: %5 the range, as 6.0-7.9.</extracomment>
        <translation>
(kelro-tool generate --level %1 --count %2 --symmetry %3 --seed %4 --rating %5 makes the same collection.)</translation>
    </message>
    <message>
        <source> · %1</source>
        <comment>after the level: the rating of a board that needs search</comment>
        <translation> · %1</translation>
    </message>
    <message>
        <source> · 難易度 %1</source>
        <translation> · rating %1</translation>
    </message>
    <message>
        <source>難易度 %1 %2</source>
        <extracomment>%1 the rating, %2 the hardest technique it comes from.</extracomment>
        <translation>Rating %1 %2</translation>
    </message>
    <message>
        <source>答え合わせ</source>
        <translation>Check entries</translation>
    </message>
    <message>
        <source>パスワードを確認できません。
必要なライブラリ (libcrypto.so.3) が見つかりません。</source>
        <translation>The password cannot be checked.
The library it needs (libcrypto.so.3) was not found.</translation>
    </message>
    <message>
        <source>残り時間を計算しています</source>
        <translation>Working out the time left</translation>
    </message>
</context>
<context>
    <name>CNewCollectionDlg</name>
    <message>
        <source>むずかしさ</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>初級
中級
上級</source>
        <translation>Beginner
Intermediate
Advanced</translation>
    </message>
    <message>
        <source>面の数</source>
        <translation>Number of boards</translation>
    </message>
    <message>
        <source>固定数字の並び</source>
        <translation>Givens</translation>
    </message>
    <message>
        <source>点対称</source>
        <translation>Half-turn symmetry</translation>
    </message>
    <message>
        <source>左右対称</source>
        <translation>Mirror symmetry</translation>
    </message>
    <message>
        <source>対称なし</source>
        <translation>No symmetry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新しい問題集を作る</source>
        <translation>Generate Collection</translation>
    </message>
    <message>
        <source>難易度を指定</source>
        <translation>Rating range</translation>
    </message>
    <message>
        <source>〜</source>
        <extracomment>Between the two ends of the rating range.</extracomment>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>CNewPasswordDlg</name>
    <message>
        <source>新しいパスワードを入力してください。</source>
        <translation>Please enter the new password.</translation>
    </message>
    <message>
        <source>このパスワードは，編集や自動解析の際に必要になります。</source>
        <translation>The password will be needed for editing and for solving automatically.</translation>
    </message>
    <message>
        <source>確認のため，もう一度入力してください。</source>
        <translation>Please enter it once more to confirm it.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ﾊﾟｽﾜｰﾄﾞの入力</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>確認のパスワードが一致しません。</source>
        <translation>The two passwords are not the same.</translation>
    </message>
    <message>
        <source>パスワードに使えない文字が含まれています。</source>
        <translation>The password has characters that a password cannot hold.</translation>
    </message>
    <message>
        <source>パスワードに使える文字が入力されていません。</source>
        <translation>The password has no character that a password can hold.</translation>
    </message>
</context>
<context>
    <name>CPPAssist</name>
    <message>
        <source>重複した数字の表示</source>
        <translation>Show duplicated digits</translation>
    </message>
    <message>
        <source>行き詰まりの表示</source>
        <translation>Show dead ends</translation>
    </message>
    <message>
        <source>不正な数字を選択不可にする</source>
        <translation>Digits that break the rules cannot be chosen</translation>
    </message>
    <message>
        <source>9個目の数字は DoubleClickで確定</source>
        <translation>Double-click places the ninth digit</translation>
    </message>
    <message>
        <source>9個確定した数字は強調しない</source>
        <translation>No emphasis of a digit placed nine times</translation>
    </message>
    <message>
        <source>確定した数字を同じ行・列・ワクのメモから消す</source>
        <translation>Take a placed digit out of the notes of its row, column and box</translation>
    </message>
    <message>
        <source>解答補助</source>
        <translation>Solving Aids</translation>
    </message>
</context>
<context>
    <name>CPPColorCust</name>
    <message>
        <source>変更</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>暗い配色</source>
        <translation>Dark Colours</translation>
    </message>
    <message>
        <source>標準にもどす</source>
        <translation>Default Colours</translation>
    </message>
    <message>
        <source>表示色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>色覚に配慮した配色</source>
        <translation>Colour-Blind Colours</translation>
    </message>
    <message>
        <source>デスクトップに合わせる</source>
        <translation>Follow the desktop</translation>
    </message>
    <message>
        <source>矛盾の警告を模様でも表示する</source>
        <translation>Show contradictions with a pattern too</translation>
    </message>
    <message>
        <source>背景
ワク
通常の数字
固定数字
ワク（完成時）
通常の数字（完成時）
固定数字（完成時）
矛盾の警告
強調表示
カーソル
メモの数字
ヒントのマス
ヒントで使う候補
ヒントで消す候補</source>
        <translation>Background
Grid lines
Ordinary digits
Givens
Grid lines (completed)
Ordinary digits (completed)
Givens (completed)
Contradiction warning
Emphasis
Cursor
Notes
Hint cells
Candidates a hint uses
Candidates a hint removes</translation>
    </message>
</context>
<context>
    <name>CPPEditMode</name>
    <message>
        <source>面を削除するときは確認を求める</source>
        <translation>Ask before deleting a board</translation>
    </message>
    <message>
        <source>数字を Double Clickで取消</source>
        <translation>Double-click erases a digit</translation>
    </message>
    <message>
        <source>「？」マークを使う</source>
        <translation>Use the &quot;?&quot; mark</translation>
    </message>
    <message>
        <source>キーボードで数字を確定後，カーソルを移動</source>
        <translation>Move the cursor on after a digit is typed</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Editing</translation>
    </message>
</context>
<context>
    <name>CPPRegistFile</name>
    <message>
        <source>kelro ファイルを関連付ける</source>
        <translation>Associate Kelro Files</translation>
    </message>
    <message>
        <source>ファイルを関連付けると，問題集を ｴｸｽﾌﾟﾛｰﾗ から直接開くことができるようになります。</source>
        <translation>Once Kelro files are associated, collections open straight from the file manager.</translation>
    </message>
    <message>
        <source>表示言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>次に起動したときから使われます。</source>
        <translation>Takes effect the next time Kelro starts.</translation>
    </message>
    <message>
        <source>関連付け</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>システムに合わせる</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>CPPSave</name>
    <message>
        <source>途中経過の答えも保存する</source>
        <translation>Save answers in progress too</translation>
    </message>
    <message>
        <source>完成した答えだけ保存する</source>
        <translation>Save completed answers only</translation>
    </message>
    <message>
        <source>ﾀｲﾑﾄﾗｲｱﾙ ﾓｰﾄﾞ （答えは保存しない）</source>
        <translation>Time-trial mode (answers are not saved)</translation>
    </message>
    <message>
        <source>完成時に自動保存する</source>
        <translation>Save automatically on completion</translation>
    </message>
    <message>
        <source>終了時に保存の確認をする</source>
        <translation>Ask to save on exit</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳを離れたら時計を一時停止する</source>
        <translation>Pause the clock when leaving the window</translation>
    </message>
    <message>
        <source>起動時に前回の問題集を開く</source>
        <translation>Open the last collection at start</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Saving</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>このファイルはパスワードで保護されています。</source>
        <translation>This file is protected by a password.</translation>
    </message>
    <message>
        <source>パスワードを入力してください。</source>
        <translation>Please enter the password.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ﾊﾟｽﾜｰﾄﾞの入力</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>CPausePanel</name>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>クリックすると再開します</source>
        <translation>Click to go on</translation>
    </message>
</context>
<context>
    <name>CPrintDlg</name>
    <message>
        <source>印刷する面</source>
        <translation>Boards to print</translation>
    </message>
    <message>
        <source>現在の面</source>
        <translation>Current board</translation>
    </message>
    <message>
        <source>範囲</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>〜</source>
        <translation>to</translation>
    </message>
    <message>
        <source>すべての面</source>
        <translation>All boards</translation>
    </message>
    <message>
        <source>1 ページの面の数</source>
        <translation>Boards per page</translation>
    </message>
    <message>
        <source>用紙</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>A4
Letter</source>
        <translation>A4
Letter</translation>
    </message>
    <message>
        <source>解きかけの数字とメモも印刷する</source>
        <translation>Also print digits in progress and notes</translation>
    </message>
    <message>
        <source>最後に答えのページをつける</source>
        <translation>Add answer pages at the end</translation>
    </message>
    <message>
        <source>最初のページに問題集の情報を印刷する</source>
        <translation>Print the collection&apos;s information on the first page</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>CPrintDocument</name>
    <message>
        <source>第%1問</source>
        <extracomment>The caption of a printed board: %1 its number in the collection.</extracomment>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <extracomment>Between a printed board&apos;s number and its comment.</extracomment>
        <translation>  </translation>
    </message>
    <message>
        <source>&#x3000;解なし</source>
        <translation>  No solution</translation>
    </message>
    <message>
        <source>&#x3000;解が複数</source>
        <translation>  Several solutions</translation>
    </message>
    <message>
        <source>ケルロ</source>
        <translation>Kelro</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>CSolvWnd</name>
    <message>
        <source>この面は解がひとつに決まらないので、答え合わせができません</source>
        <translation>This board does not have exactly one solution, so it cannot be checked</translation>
    </message>
    <message>
        <source>間違いはありません</source>
        <translation>There are no mistakes</translation>
    </message>
    <message numerus="yes">
        <source>間違った数字が %n 個あります</source>
        <translation>
            <numerusform>%n digit is wrong</numerusform>
            <numerusform>%n digits are wrong</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>間違った数字が %n 個あります。先に直してください</source>
        <translation>
            <numerusform>%n digit is wrong. Please correct it first</numerusform>
            <numerusform>%n digits are wrong. Please correct them first</numerusform>
        </translation>
    </message>
    <message>
        <source>この面には解がありません</source>
        <translation>This board has no solution</translation>
    </message>
    <message>
        <source>ヒントで示せる手はありません</source>
        <translation>There is no step a hint can show</translation>
    </message>
</context>
<context>
    <name>CSorryDlg</name>
    <message>
        <source>今回の記録：</source>
        <translation>This time:</translation>
    </message>
    <message>
        <source>前回の記録：</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>解いた人：</source>
        <translation>Solved by:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>残念でした</source>
        <translation>Too Bad</translation>
    </message>
</context>
<context>
    <name>CStartPage</name>
    <message>
        <source>ケルロへようこそ</source>
        <translation>Welcome to Kelro</translation>
    </message>
    <message>
        <source>問題集を選んでください。ｸﾘｯｸするか、矢印ｷｰで選んで Enter で開きます。</source>
        <translation>Choose a collection: click it, or choose it with the arrow keys and press Enter.</translation>
    </message>
    <message>
        <source>問題集の一覧</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>最近使った問題集</source>
        <translation>Recent collections</translation>
    </message>
    <message>
        <source>付属の問題集</source>
        <translation>Bundled collections</translation>
    </message>
</context>
<context>
    <name>CSwapDlg</name>
    <message>
        <source>数字を入れ替える</source>
        <translation>Swap two digits</translation>
    </message>
    <message>
        <source>ヨコの行を入れ替える</source>
        <translation>Swap two rows</translation>
    </message>
    <message>
        <source>タテの列を入れ替える</source>
        <translation>Swap two columns</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>入れ替え</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>%1と%2を入れ替える</source>
        <extracomment>The line of the two digit lists: %1 the first list, %2 the second, in this order.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1行目と%2を入れ替える</source>
        <extracomment>The line of the two row lists: %1 the first list, %2 the second, in this order.</extracomment>
        <translation>Row %1 and row %2</translation>
    </message>
    <message>
        <source>%1列目を%2を入れ替える</source>
        <extracomment>The line of the two column lists: %1 the first list, %2 the second, in this order.</extracomment>
        <translation>Column %1 and column %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>ケルロ: ナンバープレースの問題集を解いて作るパズルゲーム</source>
        <translation>Kelro: a number-placement puzzle game to solve collections and write your own</translation>
    </message>
    <message>
        <source>このヘルプを表示して終了します。</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します。</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>開く問題集 (.kelro, .kel) またはテキストファイル (.txt)</source>
        <translation>The collection (.kelro, .kel) or text file (.txt) to open</translation>
    </message>
</context>
<context>
    <name>Cp932</name>
    <message>
        <source>保存できない文字が含まれています：%1</source>
        <extracomment>%1 the characters that cannot be saved.</extracomment>
        <translation>The text has characters that cannot be saved: %1</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>ファイルが開けません。</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <source>問題集ファイルが壊れています。</source>
        <translation>The collection file is damaged.</translation>
    </message>
    <message>
        <source>問題集のバージョンが違います。
Ver 2.0 以降のプログラムをご利用ください。</source>
        <translation>The collection file is of another version.
Please use a program of Ver 2.0 or later.</translation>
    </message>
    <message>
        <source>ファイルの読込中にエラーが発生しました。</source>
        <translation>An error occurred while reading the file.</translation>
    </message>
    <message>
        <source>ファイルが書けません。</source>
        <translation>The file cannot be written.</translation>
    </message>
    <message>
        <source>この形式のファイルはサポートしていません。</source>
        <translation>Files of this type are not supported.</translation>
    </message>
    <message>
        <source>パスワードを設定できないため、ファイルを開けませんでした。</source>
        <translation>The file could not be opened because its password could not be set.</translation>
    </message>
    <message>
        <source>ファイルに問題のデータがありません。</source>
        <translation>The file holds no puzzles.</translation>
    </message>
    <message>
        <source>メモリが足りないため、ファイルを読み込めませんでした。</source>
        <translation>There is not enough memory to read the file.</translation>
    </message>
    <message>
        <source>ファイルのメモの部分が壊れているため、メモを読み込めませんでした。
問題はすべて読み込みました。</source>
        <translation>The notes part of the file is damaged, so the notes could not be read.
All the boards were read.</translation>
    </message>
    <message>
        <source>ファイルの終わりの部分を読み込めませんでした。
問題やメモが欠けているかもしれません。</source>
        <translation>The end of the file could not be read.
Boards or notes may be missing.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>日本語</source>
        <comment>the name of the language of this translation, in it</comment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>KelroTool</name>
    <message>
        <source>点対称</source>
        <translation>half-turn symmetry</translation>
    </message>
    <message>
        <source>左右対称</source>
        <translation>mirror symmetry</translation>
    </message>
    <message>
        <source>対称なし</source>
        <translation>no symmetry</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>「すべての必然」だけで解けます。</source>
        <translation>&quot;All Forced Digits&quot; alone solves it.</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>「自動で解く」で解けますが、「すべての必然」だけでは解けません。</source>
        <translation>&quot;Solve Automatically&quot; solves it, &quot;All Forced Digits&quot; alone does not.</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>「自動で解く」では解ききれません。</source>
        <translation>&quot;Solve Automatically&quot; does not solve it.</translation>
    </message>
    <message>
        <source>%1 第%2問</source>
        <extracomment>The comment of a generated board: %1 the level, %2 its number in the collection.</extracomment>
        <translation>%1 No. %2</translation>
    </message>
    <message>
        <source>ケルロ %1の問題集 (%2問、%3)
どの面も答えはひとつで、%4
%5 で作りました。</source>
        <extracomment>The information text of a generated collection: %1 the level, %2 the number of boards, %3 the symmetry of the givens, %4 how the boards are solved, %5 the command that made it.</extracomment>
        <translation>Kelro %1 collection (%2 puzzles, %3)
Every board has exactly one solution. %4
Made with %5.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>１</source>
        <translation>1</translation>
    </message>
    <message>
        <source>２</source>
        <translation>2</translation>
    </message>
    <message>
        <source>３</source>
        <translation>3</translation>
    </message>
    <message>
        <source>４</source>
        <translation>4</translation>
    </message>
    <message>
        <source>５</source>
        <translation>5</translation>
    </message>
    <message>
        <source>６</source>
        <translation>6</translation>
    </message>
    <message>
        <source>７</source>
        <translation>7</translation>
    </message>
    <message>
        <source>８</source>
        <translation>8</translation>
    </message>
    <message>
        <source>９</source>
        <translation>9</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを開く ...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙに保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前をつけてﾌｧｲﾙに保存 ...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>前の面</source>
        <translation>Previous Board</translation>
    </message>
    <message>
        <source>次の面</source>
        <translation>Next Board</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>問題の一覧 ...</source>
        <translation>Board List...</translation>
    </message>
    <message>
        <source>元にもどす</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>固定数字</source>
        <translation>Given Digits</translation>
    </message>
    <message>
        <source>数字の消去</source>
        <translation>Clear Entries</translation>
    </message>
    <message>
        <source>必然をうめる</source>
        <translation>Fill Forced Digits</translation>
    </message>
    <message>
        <source>すべての必然</source>
        <translation>All Forced Digits</translation>
    </message>
    <message>
        <source>ワクの必然</source>
        <translation>Box-Forced Digits</translation>
    </message>
    <message>
        <source>行･列の必然</source>
        <translation>Row/Column-Forced Digits</translation>
    </message>
    <message>
        <source>マスの必然</source>
        <translation>Cell-Forced Digits</translation>
    </message>
    <message>
        <source>問題の一覧</source>
        <translation>Board List</translation>
    </message>
    <message>
        <source>？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを開く(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙに保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>名前をつけて保存(&amp;A)...	F12</source>
        <translation>Save &amp;As...	F12</translation>
    </message>
    <message>
        <source>書き出す(&amp;X)...</source>
        <translation>E&amp;xport Boards...</translation>
    </message>
    <message>
        <source>新しい問題集を作る(&amp;G)...</source>
        <translation>&amp;Generate Collection...</translation>
    </message>
    <message>
        <source>付属の問題集(&amp;B)</source>
        <translation>&amp;Bundled Collections</translation>
    </message>
    <message>
        <source>初級(&amp;1)</source>
        <translation>&amp;Beginner</translation>
    </message>
    <message>
        <source>中級(&amp;2)</source>
        <translation>&amp;Intermediate</translation>
    </message>
    <message>
        <source>上級(&amp;3)</source>
        <translation>&amp;Advanced</translation>
    </message>
    <message>
        <source>最近使ったファイル(&amp;F)</source>
        <translation>Recent &amp;Files</translation>
    </message>
    <message>
        <source>前の面(&amp;P)	Ctrl+P</source>
        <translation>&amp;Previous Board	Ctrl+P</translation>
    </message>
    <message>
        <source>次の面(&amp;N)	Ctrl+N</source>
        <translation>&amp;Next Board	Ctrl+N</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>問題の一覧(&amp;M)...	Ctrl+L</source>
        <translation>Board &amp;List...	Ctrl+L</translation>
    </message>
    <message>
        <source>印刷(&amp;I)...	Ctrl+Shift+P</source>
        <translation>Pr&amp;int...	Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>印刷プレビュー(&amp;V)...</source>
        <translation>Print Pre&amp;view...</translation>
    </message>
    <message>
        <source>PDF に書き出す(&amp;D)...</source>
        <translation>Export as P&amp;DF...</translation>
    </message>
    <message>
        <source>終了(&amp;E)	Ctrl+Q</source>
        <translation>&amp;Quit	Ctrl+Q</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>編集の開始(&amp;E)</source>
        <translation>Start &amp;Editing</translation>
    </message>
    <message>
        <source>新規問題集(&amp;N)</source>
        <translation>&amp;New Collection</translation>
    </message>
    <message>
        <source>問題のコピー(&amp;O)	Ctrl+C</source>
        <translation>&amp;Copy Puzzle	Ctrl+C</translation>
    </message>
    <message>
        <source>解く(&amp;S)</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>元にもどす(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>再実行(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>メモ入力(&amp;M)	N</source>
        <translation>&amp;Note Mode	N</translation>
    </message>
    <message>
        <source>候補をすべて書き込む(&amp;C)</source>
        <translation>Write All &amp;Candidates</translation>
    </message>
    <message>
        <source>メモをすべて消す(&amp;D)</source>
        <translation>C&amp;lear All Notes</translation>
    </message>
    <message>
        <source>強調表示(&amp;E)</source>
        <translation>&amp;Emphasise</translation>
    </message>
    <message>
        <source>&amp;1を強調</source>
        <translation>Emphasise &amp;1</translation>
    </message>
    <message>
        <source>&amp;2を強調</source>
        <translation>Emphasise &amp;2</translation>
    </message>
    <message>
        <source>&amp;3を強調</source>
        <translation>Emphasise &amp;3</translation>
    </message>
    <message>
        <source>&amp;4を強調</source>
        <translation>Emphasise &amp;4</translation>
    </message>
    <message>
        <source>&amp;5を強調</source>
        <translation>Emphasise &amp;5</translation>
    </message>
    <message>
        <source>&amp;6を強調</source>
        <translation>Emphasise &amp;6</translation>
    </message>
    <message>
        <source>&amp;7を強調</source>
        <translation>Emphasise &amp;7</translation>
    </message>
    <message>
        <source>&amp;8を強調</source>
        <translation>Emphasise &amp;8</translation>
    </message>
    <message>
        <source>&amp;9を強調</source>
        <translation>Emphasise &amp;9</translation>
    </message>
    <message>
        <source>自動で解く(&amp;A)	Ctrl+A</source>
        <translation>Solve &amp;Automatically	Ctrl+A</translation>
    </message>
    <message>
        <source>ヒント(&amp;H)	H</source>
        <translation>&amp;Hint	H</translation>
    </message>
    <message>
        <source>答え合わせ(&amp;K)</source>
        <translation>Chec&amp;k Entries</translation>
    </message>
    <message>
        <source>一時停止(&amp;T)	Pause</source>
        <translation>&amp;Pause	Pause</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ﾂｰﾙﾊﾞｰ(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽﾊﾞｰ(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>問題の情報(&amp;I)...</source>
        <translation>Board &amp;Information...</translation>
    </message>
    <message>
        <source>設定(&amp;O)...</source>
        <translation>S&amp;ettings...</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)	F1</source>
        <translation>&amp;Contents	F1</translation>
    </message>
    <message>
        <source>ケルロについて(&amp;A)...</source>
        <translation>&amp;About Kelro...</translation>
    </message>
    <message>
        <source>編集の終了(&amp;E)</source>
        <translation>Finish &amp;Editing</translation>
    </message>
    <message>
        <source>問題の貼り付け(&amp;V)	Ctrl+V</source>
        <translation>&amp;Paste Puzzle	Ctrl+V</translation>
    </message>
    <message>
        <source>面の挿入(&amp;I)</source>
        <translation>&amp;Insert Board</translation>
    </message>
    <message>
        <source>新しい面(白紙) (&amp;W)</source>
        <translation>&amp;Blank Board</translation>
    </message>
    <message>
        <source>新しい面(完成) (&amp;C)</source>
        <translation>&amp;Completed Board</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙから読込(&amp;F)...</source>
        <translation>From &amp;File...</translation>
    </message>
    <message>
        <source>新しい問題(&amp;G)</source>
        <translation>New &amp;Puzzle</translation>
    </message>
    <message>
        <source>面の削除(&amp;D)</source>
        <translation>&amp;Delete Board</translation>
    </message>
    <message>
        <source>数字の消去(&amp;L)</source>
        <translation>C&amp;lear Entries</translation>
    </message>
    <message>
        <source>変形(&amp;T)</source>
        <translation>&amp;Transform</translation>
    </message>
    <message>
        <source>回転(&amp;R)</source>
        <translation>&amp;Rotate</translation>
    </message>
    <message>
        <source>左右反転(&amp;H)</source>
        <translation>Flip &amp;Horizontally</translation>
    </message>
    <message>
        <source>上下反転(&amp;V)</source>
        <translation>Flip &amp;Vertically</translation>
    </message>
    <message>
        <source>入れ替え(&amp;S)</source>
        <translation>&amp;Swap</translation>
    </message>
    <message>
        <source>数字の入替(&amp;N)</source>
        <translation>Swap &amp;Digits</translation>
    </message>
    <message>
        <source>行の入替(&amp;L)</source>
        <translation>Swap &amp;Rows</translation>
    </message>
    <message>
        <source>列の入替(&amp;C)</source>
        <translation>Swap &amp;Columns</translation>
    </message>
    <message>
        <source>必然をうめる(&amp;A)</source>
        <translation>Fill &amp;Forced Digits</translation>
    </message>
    <message>
        <source>ワクの必然(&amp;B)</source>
        <translation>&amp;Box-Forced Digits</translation>
    </message>
    <message>
        <source>行･列の必然(&amp;L)</source>
        <translation>&amp;Row/Column-Forced Digits</translation>
    </message>
    <message>
        <source>マスの必然(&amp;N)</source>
        <translation>&amp;Cell-Forced Digits</translation>
    </message>
    <message>
        <source>すべての必然(&amp;A)</source>
        <translation>&amp;All Forced Digits</translation>
    </message>
    <message>
        <source>唯一解にする(&amp;U)</source>
        <translation>Make &amp;Unique</translation>
    </message>
    <message>
        <source>問題の情報(&amp;C)...</source>
        <translation>Edit &amp;Board Information...</translation>
    </message>
    <message>
        <source>パスワード(&amp;P)...</source>
        <translation>Pass&amp;word...</translation>
    </message>
    <message>
        <source>自動で解く(&amp;A)</source>
        <translation>Solve &amp;Automatically</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>yyyy/MM/dd HH:mm</source>
        <extracomment>The date and time of a record, in QDateTime&apos;s format letters. Letters that code page 932 cannot hold show as &quot;?&quot;: digits and Latin letters are safe.</extracomment>
        <translation>d MMM yyyy HH:mm</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <extracomment>The date of a record, in QDateTime&apos;s format letters, as in the date and time.</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>RunInBackground</name>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>マスの必然</source>
        <translation>Cell-forced digit</translation>
    </message>
    <message>
        <source>ワク･行･列の必然</source>
        <translation>Box/row/column-forced digit</translation>
    </message>
    <message>
        <source>締め出し</source>
        <translation>Locked candidates</translation>
    </message>
    <message>
        <source>仮置き</source>
        <translation>Trial</translation>
    </message>
    <message>
        <source>探索が必要</source>
        <translation>Needs search</translation>
    </message>
    <message>
        <source>【マスの必然】</source>
        <translation>Cell-forced digit: </translation>
    </message>
    <message>
        <source>【ワクの必然】</source>
        <translation>Box-forced digit: </translation>
    </message>
    <message>
        <source>【行･列の必然】</source>
        <translation>Row/column-forced digit: </translation>
    </message>
    <message>
        <source>【締め出し】</source>
        <translation>Locked candidates: </translation>
    </message>
    <message>
        <source>【二国同盟】</source>
        <translation>Naked pair: </translation>
    </message>
    <message>
        <source>【隠れた二国同盟】</source>
        <translation>Hidden pair: </translation>
    </message>
    <message>
        <source>【三国同盟】</source>
        <translation>Naked triple: </translation>
    </message>
    <message>
        <source>【隠れた三国同盟】</source>
        <translation>Hidden triple: </translation>
    </message>
    <message>
        <source>【Xウィング】</source>
        <translation>X-Wing: </translation>
    </message>
    <message>
        <source>【ソードフィッシュ】</source>
        <translation>Swordfish: </translation>
    </message>
    <message>
        <source>【仮置き】</source>
        <translation>Trial: </translation>
    </message>
    <message>
        <source>第%1行</source>
        <extracomment>A row of the board, numbered from 1 at the top.</extracomment>
        <translation>row %1</translation>
    </message>
    <message>
        <source>第%1列</source>
        <extracomment>A column of the board, numbered from 1 at the left.</extracomment>
        <translation>column %1</translation>
    </message>
    <message>
        <source>第%1ワク</source>
        <extracomment>A box of the board, numbered from 1 to 9 in reading order.</extracomment>
        <translation>box %1</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between the items of a list but the last two: &quot;1、3 と 7&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source> と </source>
        <extracomment>Between the last two items of a list: &quot;1、3 と 7&quot;.</extracomment>
        <translation> and </translation>
    </message>
    <message>
        <source>と</source>
        <comment>between units, not the last two</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>と</source>
        <comment>between the last two units</comment>
        <translation> and </translation>
    </message>
    <message>
        <source>%1で %2 が入るのは%3のマスだけです。%3のほかのマスには %2 は入りません</source>
        <extracomment>%1 the unit whose candidates are locked, %2 the digit, %3 the unit they lie in.</extracomment>
        <translation>In %1, %2 fits only in cells of %3. No other cell of %3 can hold %2</translation>
    </message>
    <message>
        <source>%1のこの%2つのマスには %3 しか入りません。%1のほかのマスから %3 を消せます</source>
        <extracomment>%1 the unit, %2 the number of cells (2 to 4), %3 the digits.</extracomment>
        <translation>These %2 cells of %1 can hold only %3. %3 can be removed from the other cells of %1</translation>
    </message>
    <message>
        <source>%1で %2 が入るのはこの%3つのマスだけです。このマスのほかの候補を消せます</source>
        <extracomment>%1 the unit, %2 the digits, %3 the number of cells (2 to 4).</extracomment>
        <translation>In %1, %2 fit only in these %3 cells. The other candidates of these cells can be removed</translation>
    </message>
    <message>
        <source>%1 が入るのは%2では%3の中だけです。%3のほかのマスから %1 を消せます</source>
        <extracomment>%1 the digit, %2 the base lines, %3 the cover lines.</extracomment>
        <translation>In %2, %1 fits only within %3. %1 can be removed from the other cells of %3</translation>
    </message>
    <message>
        <source>このマスに %1 を仮に置くと行き詰まります。入るのは %2 です</source>
        <extracomment>%1 the digits tried, %2 the digit that the cell must hold.</extracomment>
        <translation>Putting %1 in this cell leads to a dead end. It must be %2</translation>
    </message>
    <message>
        <source>このマスに %1 を仮に置くと行き詰まります。候補から %1 を消せます</source>
        <extracomment>%1 the digits tried.</extracomment>
        <translation>Putting %1 in this cell leads to a dead end. %1 can be removed from its candidates</translation>
    </message>
    <message>
        <source>このマスに入る数字は %1 だけです</source>
        <translation>Only %1 fits in this cell</translation>
    </message>
    <message>
        <source>%1で %2 が入るのはこのマスだけです</source>
        <extracomment>%1 the unit, %2 the digit.</extracomment>
        <translation>In %1, %2 fits only in this cell</translation>
    </message>
    <message>
        <source>解なし</source>
        <translation>No solution</translation>
    </message>
    <message>
        <source>唯一解</source>
        <translation>Unique solution</translation>
    </message>
    <message>
        <source>解が複数</source>
        <translation>Several solutions</translation>
    </message>
    <message>
        <source>二国同盟･三国同盟･四国同盟</source>
        <translation>Pairs, triples and quads</translation>
    </message>
    <message>
        <source>Xウィング･ソードフィッシュ･ジェリーフィッシュ</source>
        <translation>X-Wing, Swordfish and Jellyfish</translation>
    </message>
    <message>
        <source>XYウィング･XYZウィング</source>
        <translation>XY-Wing and XYZ-Wing</translation>
    </message>
    <message>
        <source>ユニークネス</source>
        <translation>Uniqueness</translation>
    </message>
    <message>
        <source>組み合わせの除外</source>
        <translation>Aligned exclusion</translation>
    </message>
    <message>
        <source>チェーン</source>
        <translation>Chains</translation>
    </message>
    <message>
        <source>ニシオ･複数のチェーン</source>
        <translation>Nishio and multiple chains</translation>
    </message>
    <message>
        <source>動的なチェーン</source>
        <translation>Dynamic chains</translation>
    </message>
    <message>
        <source>【残りひとマス】</source>
        <translation>Last cell: </translation>
    </message>
    <message>
        <source>【四国同盟】</source>
        <translation>Naked quad: </translation>
    </message>
    <message>
        <source>【隠れた四国同盟】</source>
        <translation>Hidden quad: </translation>
    </message>
    <message>
        <source>【ジェリーフィッシュ】</source>
        <translation>Jellyfish: </translation>
    </message>
    <message>
        <source>【XYウィング】</source>
        <translation>XY-Wing: </translation>
    </message>
    <message>
        <source>【XYZウィング】</source>
        <translation>XYZ-Wing: </translation>
    </message>
    <message>
        <source>【ユニークレクタングル】</source>
        <translation>Unique rectangle: </translation>
    </message>
    <message>
        <source>【ユニークループ】</source>
        <translation>Unique loop: </translation>
    </message>
    <message>
        <source>【BUG】</source>
        <translation>Bivalue universal grave: </translation>
    </message>
    <message>
        <source>【2マスの組み合わせ除外】</source>
        <translation>Aligned pair exclusion: </translation>
    </message>
    <message>
        <source>【3マスの組み合わせ除外】</source>
        <translation>Aligned triple exclusion: </translation>
    </message>
    <message>
        <source>【Xサイクル】</source>
        <translation>X-cycle: </translation>
    </message>
    <message>
        <source>【Xチェーン】</source>
        <translation>X-chain: </translation>
    </message>
    <message>
        <source>【Yサイクル】</source>
        <translation>Y-cycle: </translation>
    </message>
    <message>
        <source>【双方向サイクル】</source>
        <translation>Bidirectional cycle: </translation>
    </message>
    <message>
        <source>【強制チェーン】</source>
        <translation>Forcing chain: </translation>
    </message>
    <message>
        <source>【ニシオ】</source>
        <translation>Nishio: </translation>
    </message>
    <message>
        <source>【マスの強制チェーン】</source>
        <translation>Cell forcing chains: </translation>
    </message>
    <message>
        <source>【ワク･行･列の強制チェーン】</source>
        <translation>Region forcing chains: </translation>
    </message>
    <message>
        <source>【動的な背理チェーン】</source>
        <translation>Dynamic contradiction chain: </translation>
    </message>
    <message>
        <source>【動的な二重チェーン】</source>
        <translation>Dynamic double forcing chain: </translation>
    </message>
    <message>
        <source>【動的なマスの強制チェーン】</source>
        <translation>Dynamic cell forcing chains: </translation>
    </message>
    <message>
        <source>【動的なワク･行･列の強制チェーン】</source>
        <translation>Dynamic region forcing chains: </translation>
    </message>
    <message>
        <source>。そのため%1で %2 が入るのはこのマスだけです</source>
        <extracomment>After a pointing or a hidden subset: %1 the unit, %2 the digit its eliminations leave with one cell there.</extracomment>
        <translation>. So in %1, %2 fits only in this cell</translation>
    </message>
    <message>
        <source>%1で空いているのはこのマスだけです。入るのは %2 です</source>
        <extracomment>%1 the unit, %2 the digit.</extracomment>
        <translation>This is the only empty cell of %1. It holds %2</translation>
    </message>
    <message>
        <source>%1が %2</source>
        <extracomment>A candidate taken as true: %1 the cell, %2 the digit.</extracomment>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>%1が %2 でない</source>
        <extracomment>A candidate taken as false: %1 the cell, %2 the digit.</extracomment>
        <translation>%1 is not %2</translation>
    </message>
    <message>
        <source> → </source>
        <extracomment>Between the steps of a chain.</extracomment>
        <translation> → </translation>
    </message>
    <message>
        <source>%1に何が入っても、%2のどちらかが %3 になります。%4</source>
        <extracomment>%1 the pivot cell, %2 the two pincer cells, %3 the digit, %4 the conclusion.</extracomment>
        <translation>Whatever %1 holds, one of %2 is %3. %4</translation>
    </message>
    <message>
        <source>%1と%2のどれかが必ず %3 になります。%4</source>
        <extracomment>%1 the pivot cell, %2 the two pincer cells, %3 the digit, %4 the conclusion.</extracomment>
        <translation>One of %1 and %2 must be %3. %4</translation>
    </message>
    <message>
        <source>この%1つのマスに %2 しか残らないと、%2 を入れ替えた答えがもうひとつできてしまいます。</source>
        <extracomment>%1 the number of cells of the rectangle or loop, %2 its two digits.</extracomment>
        <translation>If these %1 cells kept only %2, swapping %2 would give a second solution. </translation>
    </message>
    <message>
        <source>そのため%1には %2 は入りません</source>
        <extracomment>%1 the cell with more candidates, %2 the two digits.</extracomment>
        <translation>So %1 cannot hold %2</translation>
    </message>
    <message>
        <source>そのため%1のどれかに %2 が入ります。%3</source>
        <extracomment>%1 the cells with one more candidate, %2 that digit, %3 the conclusion.</extracomment>
        <translation>So one of %1 holds %2. %3</translation>
    </message>
    <message>
        <source>そのため%1のほかの候補は、%2のほかのマスと組んで同盟をつくります。%3</source>
        <extracomment>%1 the cells with more candidates, %2 the unit, %3 the conclusion.</extracomment>
        <translation>So the other candidates of %1 form a naked set with other cells of %2. %3</translation>
    </message>
    <message>
        <source>%1で一方の数字が入るのは%2だけなので、%3</source>
        <extracomment>%1 the unit, %2 the cells with more candidates, %3 the conclusion.</extracomment>
        <translation>In %1 one of the two digits fits only in %2. %3</translation>
    </message>
    <message>
        <source>どのマスも候補が2つずつになると、答えが2通りになってしまいます。%1のどれかには余分な候補 %2 が入ります。</source>
        <extracomment>%1 the cells with more than two candidates, %2 their extra digits.</extracomment>
        <translation>If every cell were down to two candidates, the puzzle would have two solutions. One of %1 holds an extra candidate, %2. </translation>
    </message>
    <message>
        <source>その候補は%1のほかのマスと組んで同盟をつくります。%2</source>
        <extracomment>%1 the unit, %2 the conclusion.</extracomment>
        <translation>That candidate forms a naked set with other cells of %1. %2</translation>
    </message>
    <message>
        <source>%1に入る数字の組み合わせのうち、同じ数字が並ぶものと、近くのマスの候補をすべて奪うものを除くと、残る組み合わせに出てこない候補があります。%2</source>
        <extracomment>%1 the two or three cells, %2 the conclusion.</extracomment>
        <translation>Of the combinations of digits for %1, those that repeat a digit in one unit or take every candidate of a nearby cell are impossible, and some candidates are in none of the others. %2</translation>
    </message>
    <message>
        <source>鎖が輪になっています: %1。輪の弱いつながりの両側はどちらか一方が正しいので、%2</source>
        <extracomment>%1 the loop of the chain, %2 the conclusion.</extracomment>
        <translation>The chain closes in a loop: %1. Exactly one end of each weak link of the loop is true. %2</translation>
    </message>
    <message>
        <source>%1と、鎖をたどって矛盾します。%2</source>
        <extracomment>%1 the chain from the cell&apos;s digit taken as false back to it, %2 the conclusion.</extracomment>
        <translation>%1: following the chain leads to a contradiction. %2</translation>
    </message>
    <message>
        <source>鎖の両端のどちらかは必ず正しくなります: %1。%2</source>
        <extracomment>%1 the chain, %2 the conclusion.</extracomment>
        <translation>One end of the chain must be true: %1. %2</translation>
    </message>
    <message>
        <source>%1に %2 を仮に置くと、%2 の置き場所が次々に決まって行き詰まります。%3</source>
        <extracomment>%1 the cell, %2 the digit tried, %3 the conclusion.</extracomment>
        <translation>Putting %2 in %1 fixes the places of %2 one after another into a dead end. %3</translation>
    </message>
    <message>
        <source>%1から始めると、%2 のつながりのあとで食い違いが起きます。%3</source>
        <extracomment>%1 the candidate assumed, %2 the number of links, %3 the conclusion.</extracomment>
        <translation>Starting from %1, the consequences contradict each other after %2 links. %3</translation>
    </message>
    <message>
        <source>%1に %2 が入っても入らなくても同じ結論になります。%3</source>
        <extracomment>%1 the cell, %2 the digit, %3 the conclusion.</extracomment>
        <translation>Whether %1 holds %2 or not, the same follows. %3</translation>
    </message>
    <message>
        <source>%1のどの候補から始めても、%2 本の鎖が同じ結論に行き着きます。%3</source>
        <extracomment>%1 the cell, %2 the number of chains, %3 the conclusion.</extracomment>
        <translation>Whichever candidate of %1 is true, the %2 chains reach the same conclusion. %3</translation>
    </message>
    <message>
        <source>%1で %2 が入るどのマスから始めても、%3 本の鎖が同じ結論に行き着きます。%4</source>
        <extracomment>%1 the unit, %2 the digit, %3 the number of chains, %4 the conclusion.</extracomment>
        <translation>Wherever %2 stands in %1, the %3 chains reach the same conclusion. %4</translation>
    </message>
    <message>
        <source>%1行%2列</source>
        <extracomment>A cell of the board: %1 its row, %2 its column, both numbered from 1.</extracomment>
        <translation>r%1c%2</translation>
    </message>
    <message>
        <source>%1は %2 です</source>
        <extracomment>%1 the cell, %2 the digit it holds.</extracomment>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>%1から %2 を</source>
        <extracomment>One digit of a list of removals: %1 the cells, %2 the digit.</extracomment>
        <translation>%2 from %1</translation>
    </message>
    <message>
        <source>%1消せます</source>
        <extracomment>%1 the removals, joined as a list: &quot;3行5列から 7 を消せます&quot;.</extracomment>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>。</source>
        <extracomment>Between a placement and the removals of one step.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>（基本の手筋入り）</source>
        <extracomment>A dynamic chain that uses the basic techniques inside.</extracomment>
        <translation>(with the basic techniques inside) </translation>
    </message>
    <message>
        <source>（チェーン入り）</source>
        <extracomment>A dynamic chain that uses forcing chains inside.</extracomment>
        <translation>(with forcing chains inside) </translation>
    </message>
    <message>
        <source>（複数チェーン入り）</source>
        <extracomment>A dynamic chain that uses cell and region forcing chains inside.</extracomment>
        <translation>(with cell and region forcing chains inside) </translation>
    </message>
    <message>
        <source>（動的チェーン入り）</source>
        <extracomment>A dynamic chain that uses dynamic chains inside.</extracomment>
        <translation>(with dynamic chains inside) </translation>
    </message>
    <message>
        <source>%1が %2 でなければ、%3は %4</source>
        <translation>if %1 is not %2, %3 is %4</translation>
    </message>
    <message>
        <source>%1が %2 なら、%3は %4 ではない</source>
        <translation>if %1 is %2, %3 is not %4</translation>
    </message>
    <message>
        <source>連鎖%1:</source>
        <extracomment>The heading of one of several chains of a step, numbered from 1.</extracomment>
        <translation>Chain %1:</translation>
    </message>
    <message>
        <source>%1&#x3000;難易度 %2</source>
        <extracomment>%1 the technique&apos;s name, %2 the step&apos;s rating on the difficulty scale.</extracomment>
        <translation>%1 (rating %2)</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>ナンバープレースの盤</source>
        <translation>Number-placement board</translation>
    </message>
    <message>
        <source>9行9列の盤です。矢印キーでカーソルを動かし、1～9 で数字を入れます。</source>
        <translation>A board of 9 rows and 9 columns. Move the cursor with the arrow keys and type 1 to 9 to put in a digit.</translation>
    </message>
    <message>
        <source>%1行%2列 %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>固定数字 %1</source>
        <translation>given %1</translation>
    </message>
    <message>
        <source>？マーク</source>
        <translation>&quot;?&quot; mark</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1、メモ %2</source>
        <translation>%1, notes %2</translation>
    </message>
    <message>
        <source>%1行</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>%1列</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙより問題集を読み込みます
開く</source>
        <translation>Opens a collection from a file
Open</translation>
    </message>
    <message>
        <source>問題集をﾌｧｲﾙに保存します
保存</source>
        <translation>Saves the collection to its file
Save</translation>
    </message>
    <message>
        <source>問題集を新しい名前で保存します
名前をつけて保存</source>
        <translation>Saves the collection under a new name
Save As</translation>
    </message>
    <message>
        <source>前の面をとく
前の面</source>
        <translation>Goes to the previous board
Previous Board</translation>
    </message>
    <message>
        <source>次の面をとく
次の面</source>
        <translation>Goes to the next board
Next Board</translation>
    </message>
    <message>
        <source>現在の面を最初からやり直します
やり直し</source>
        <translation>Starts the current board again from its givens
Restart</translation>
    </message>
    <message>
        <source>問題の一覧を表示します
問題の一覧</source>
        <translation>Shows the list of boards
Board List</translation>
    </message>
    <message>
        <source>ケルロを終了します
終了</source>
        <translation>Quits Kelro
Quit</translation>
    </message>
    <message>
        <source>問題の編集を開始 /終了します
問題の編集</source>
        <translation>Starts or finishes editing the puzzles
Edit Puzzles</translation>
    </message>
    <message>
        <source>新しい空の問題集を作り編集します
新規問題集</source>
        <translation>Makes a new empty collection and edits it
New Collection</translation>
    </message>
    <message>
        <source>新しい白紙の面を追加します
新しい面(白紙)</source>
        <translation>Adds a new blank board
New Board (Blank)</translation>
    </message>
    <message>
        <source>新しい完成した面を追加します
新しい面(完成)</source>
        <translation>Adds a new completed board
New Board (Completed)</translation>
    </message>
    <message>
        <source>別の問題集を読み込んで挿入します
ﾌｧｲﾙから</source>
        <translation>Reads another collection and inserts its boards
From File</translation>
    </message>
    <message>
        <source>現在の面を問題集から削除します
面の削除</source>
        <translation>Deletes the current board from the collection
Delete Board</translation>
    </message>
    <message>
        <source>通常の数字の入力
数字</source>
        <translation>Enters ordinary digits
Digits</translation>
    </message>
    <message>
        <source>固定数字の入力
固定数字</source>
        <translation>Enters given digits
Givens</translation>
    </message>
    <message>
        <source>固定数字以外を消去します
数字の消去</source>
        <translation>Clears every digit that is not a given
Clear Entries</translation>
    </message>
    <message>
        <source>面全体を時計回りに回転させます
回転</source>
        <translation>Turns the whole board clockwise
Rotate</translation>
    </message>
    <message>
        <source>面の左右を反転させます
左右反転</source>
        <translation>Flips the board from left to right
Flip Horizontally</translation>
    </message>
    <message>
        <source>面の上下を反転させます
上下反転</source>
        <translation>Flips the board from top to bottom
Flip Vertically</translation>
    </message>
    <message>
        <source>数字を入れ替えます
数字の入替</source>
        <translation>Swaps two digits
Swap Digits</translation>
    </message>
    <message>
        <source>ヨコの行の入れ替えます
行の入替</source>
        <translation>Swaps two rows
Swap Rows</translation>
    </message>
    <message>
        <source>タテの列の入れ替えます
列の入替</source>
        <translation>Swaps two columns
Swap Columns</translation>
    </message>
    <message>
        <source>「ワクの必然」を埋めます
ワクの必然</source>
        <translation>Fills in the box-forced digits
Box-Forced Digits</translation>
    </message>
    <message>
        <source>「行の必然」と｢列の必然｣を埋めます
行･列の必然</source>
        <translation>Fills in the row-forced and column-forced digits
Row/Column-Forced Digits</translation>
    </message>
    <message>
        <source>「マスの必然」を埋めます
マスの必然</source>
        <translation>Fills in the cell-forced digits
Cell-Forced Digits</translation>
    </message>
    <message>
        <source>すべての「必然」を埋めます
すべての必然</source>
        <translation>Fills in all forced digits
All Forced Digits</translation>
    </message>
    <message>
        <source>問題の情報を編集します
情報の編集</source>
        <translation>Edits the board&apos;s information
Edit Information</translation>
    </message>
    <message>
        <source>問題集にパスワードを設定します
パスワード</source>
        <translation>Sets a password for the collection
Password</translation>
    </message>
    <message>
        <source>直前に行った操作を元にもどします
元にもどす</source>
        <translation>Takes back the last action
Undo</translation>
    </message>
    <message>
        <source>元にもどした操作をもう一度行います
再実行</source>
        <translation>Does again what was undone
Redo</translation>
    </message>
    <message>
        <source>数字のかわりにメモを書き込みます
メモ入力</source>
        <translation>Writes notes instead of digits
Note Mode</translation>
    </message>
    <message>
        <source>メモの&quot;1&quot;を書き込み /消去します</source>
        <translation>Writes or clears the note &quot;1&quot;</translation>
    </message>
    <message>
        <source>メモの&quot;2&quot;を書き込み /消去します</source>
        <translation>Writes or clears the note &quot;2&quot;</translation>
    </message>
    <message>
        <source>メモの&quot;3&quot;を書き込み /消去します</source>
        <translation>Writes or clears the note &quot;3&quot;</translation>
    </message>
    <message>
        <source>メモの&quot;4&quot;を書き込み /消去します</source>
        <translation>Writes or clears the note &quot;4&quot;</translation>
    </message>
    <message>
        <source>メモの&quot;5&quot;を書き込み /消去します</source>
        <translation>Writes or clears the note &quot;5&quot;</translation>
    </message>
    <message>
        <source>メモの&quot;6&quot;を書き込み /消去します</source>
        <translation>Writes or clears the note &quot;6&quot;</translation>
    </message>
    <message>
        <source>メモの&quot;7&quot;を書き込み /消去します</source>
        <translation>Writes or clears the note &quot;7&quot;</translation>
    </message>
    <message>
        <source>メモの&quot;8&quot;を書き込み /消去します</source>
        <translation>Writes or clears the note &quot;8&quot;</translation>
    </message>
    <message>
        <source>メモの&quot;9&quot;を書き込み /消去します</source>
        <translation>Writes or clears the note &quot;9&quot;</translation>
    </message>
    <message>
        <source>空いているマスに入る候補の数字をすべてメモに書き込みます
候補をすべて書き込む</source>
        <translation>Writes every candidate of every empty cell as a note
Write All Candidates</translation>
    </message>
    <message>
        <source>すべてのマスのメモを消去します
メモをすべて消す</source>
        <translation>Clears the notes of every cell
Clear All Notes</translation>
    </message>
    <message>
        <source>数字の&quot;1&quot;を強調表示します
１を強調</source>
        <translation>Emphasises the digit &quot;1&quot;
Emphasise 1</translation>
    </message>
    <message>
        <source>数字の&quot;2&quot;を強調表示します
２を強調</source>
        <translation>Emphasises the digit &quot;2&quot;
Emphasise 2</translation>
    </message>
    <message>
        <source>数字の&quot;3&quot;を強調表示します
３を強調</source>
        <translation>Emphasises the digit &quot;3&quot;
Emphasise 3</translation>
    </message>
    <message>
        <source>数字の&quot;4&quot;を強調表示します
４を強調</source>
        <translation>Emphasises the digit &quot;4&quot;
Emphasise 4</translation>
    </message>
    <message>
        <source>数字の&quot;5&quot;を強調表示します
５を強調</source>
        <translation>Emphasises the digit &quot;5&quot;
Emphasise 5</translation>
    </message>
    <message>
        <source>数字の&quot;6&quot;を強調表示します
６を強調</source>
        <translation>Emphasises the digit &quot;6&quot;
Emphasise 6</translation>
    </message>
    <message>
        <source>数字の&quot;7&quot;を強調表示します
７を強調</source>
        <translation>Emphasises the digit &quot;7&quot;
Emphasise 7</translation>
    </message>
    <message>
        <source>数字の&quot;8&quot;を強調表示します
８を強調</source>
        <translation>Emphasises the digit &quot;8&quot;
Emphasise 8</translation>
    </message>
    <message>
        <source>数字の&quot;9&quot;を強調表示します
９を強調</source>
        <translation>Emphasises the digit &quot;9&quot;
Emphasise 9</translation>
    </message>
    <message>
        <source>自動的に問題を解きます
自動解析</source>
        <translation>Solves the board automatically
Solve Automatically</translation>
    </message>
    <message>
        <source>ﾂｰﾙﾊﾞｰの表示 /非表示を切り替えます
ﾂｰﾙﾊﾞｰ</source>
        <translation>Shows or hides the toolbar
Toolbar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽﾊﾞｰの表示 /非表示を切り替えます
ｽﾃｰﾀｽﾊﾞｰ</source>
        <translation>Shows or hides the status bar
Status Bar</translation>
    </message>
    <message>
        <source>問題の情報を表示します
情報</source>
        <translation>Shows the board&apos;s information
Information</translation>
    </message>
    <message>
        <source>ケルロの設定を変更します
設定</source>
        <translation>Changes Kelro&apos;s settings
Settings</translation>
    </message>
    <message>
        <source>ヘルプファイルの目次を表示します
ヘルプ</source>
        <translation>Shows the contents of the help
Help</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｸﾞﾗﾑに関する情報を表示します</source>
        <translation>Shows information about the program</translation>
    </message>
    <message>
        <source>取り消し</source>
        <translation>Erases the digit</translation>
    </message>
    <message>
        <source>&quot;1&quot;に確定</source>
        <translation>Places &quot;1&quot; in the cell</translation>
    </message>
    <message>
        <source>&quot;2&quot;に確定</source>
        <translation>Places &quot;2&quot; in the cell</translation>
    </message>
    <message>
        <source>&quot;3&quot;に確定</source>
        <translation>Places &quot;3&quot; in the cell</translation>
    </message>
    <message>
        <source>&quot;4&quot;に確定</source>
        <translation>Places &quot;4&quot; in the cell</translation>
    </message>
    <message>
        <source>&quot;5&quot;に確定</source>
        <translation>Places &quot;5&quot; in the cell</translation>
    </message>
    <message>
        <source>&quot;6&quot;に確定</source>
        <translation>Places &quot;6&quot; in the cell</translation>
    </message>
    <message>
        <source>&quot;7&quot;に確定</source>
        <translation>Places &quot;7&quot; in the cell</translation>
    </message>
    <message>
        <source>&quot;8&quot;に確定</source>
        <translation>Places &quot;8&quot; in the cell</translation>
    </message>
    <message>
        <source>&quot;9&quot;に確定</source>
        <translation>Places &quot;9&quot; in the cell</translation>
    </message>
    <message>
        <source>？マークをつける</source>
        <translation>Puts a &quot;?&quot; mark in the cell</translation>
    </message>
    <message>
        <source>現在のﾀｽｸまたはｺﾏﾝﾄﾞのﾍﾙﾌﾟを表示
ﾍﾙﾌﾟ</source>
        <translation>Shows help on the current task or command
Help</translation>
    </message>
    <message>
        <source>現在の面の固定数字を81文字の形でクリップボードにコピーします
問題のコピー</source>
        <translation>Copies the current board&apos;s givens to the clipboard as 81 characters
Copy Puzzle</translation>
    </message>
    <message>
        <source>クリップボードの問題で現在の面の固定数字を置き換えます
問題の貼り付け</source>
        <translation>Replaces the current board&apos;s givens with the puzzle on the clipboard
Paste Puzzle</translation>
    </message>
    <message>
        <source>問題集の固定数字を1行1面のテキストファイルに書き出します
書き出す</source>
        <translation>Writes the collection&apos;s givens to a text file, one board per line
Export Boards</translation>
    </message>
    <message>
        <source>解を最も多く減らす固定数字を1つ加えます
唯一解にする</source>
        <translation>Adds the one given that removes the most solutions
Make Unique</translation>
    </message>
    <message>
        <source>新しい問題を作って問題集にします
新しい問題集を作る</source>
        <translation>Makes new puzzles into a collection
Generate Collection</translation>
    </message>
    <message>
        <source>初級の新しい問題を作って追加します
新しい問題(初級)</source>
        <translation>Makes a new Beginner puzzle and adds it
New Puzzle (Beginner)</translation>
    </message>
    <message>
        <source>中級の新しい問題を作って追加します
新しい問題(中級)</source>
        <translation>Makes a new Intermediate puzzle and adds it
New Puzzle (Intermediate)</translation>
    </message>
    <message>
        <source>上級の新しい問題を作って追加します
新しい問題(上級)</source>
        <translation>Makes a new Advanced puzzle and adds it
New Puzzle (Advanced)</translation>
    </message>
    <message>
        <source>ケルロについてくる初級の問題集を開きます
付属の問題集(初級)</source>
        <translation>Opens the Beginner collection that comes with Kelro
Bundled Collection (Beginner)</translation>
    </message>
    <message>
        <source>ケルロについてくる中級の問題集を開きます
付属の問題集(中級)</source>
        <translation>Opens the Intermediate collection that comes with Kelro
Bundled Collection (Intermediate)</translation>
    </message>
    <message>
        <source>ケルロについてくる上級の問題集を開きます
付属の問題集(上級)</source>
        <translation>Opens the Advanced collection that comes with Kelro
Bundled Collection (Advanced)</translation>
    </message>
    <message>
        <source>この問題集を開きます</source>
        <translation>Opens this collection</translation>
    </message>
    <message>
        <source>時計を止めて面を隠します /再開します
一時停止</source>
        <translation>Stops the clock and hides the board, or goes on
Pause</translation>
    </message>
    <message>
        <source>問題を印刷します
印刷</source>
        <translation>Prints puzzles
Print</translation>
    </message>
    <message>
        <source>印刷する問題を画面で確かめます
印刷プレビュー</source>
        <translation>Shows on screen what will be printed
Print Preview</translation>
    </message>
    <message>
        <source>次の一手を理由とともに示します。もう一度押すとその手を打ちます
ヒント</source>
        <translation>Shows the next step and why; press again to take it
Hint</translation>
    </message>
    <message>
        <source>入力した数字が正しいかを確かめます
答え合わせ</source>
        <translation>Checks whether the digits entered are right
Check Entries</translation>
    </message>
    <message>
        <source>問題を PDF ﾌｧｲﾙに書き出します
PDF に書き出す</source>
        <translation>Writes puzzles to a PDF file
Export as PDF</translation>
    </message>
    <message>
        <source>ケルロ</source>
        <translation>Kelro</translation>
    </message>
    <message>
        <source>第%1ワク</source>
        <translation>Box %1</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1・%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1. </translation>
    </message>
    <message>
        <source>重複</source>
        <translation>duplicate</translation>
    </message>
    <message>
        <source>同じ数字が%1にもあります</source>
        <translation>The same digit is also in %1</translation>
    </message>
    <message>
        <source>行き詰まり</source>
        <translation>dead end</translation>
    </message>
    <message>
        <source>入る数字がありません</source>
        <translation>No digit fits here</translation>
    </message>
    <message>
        <source>間違い</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>答えと違う数字です</source>
        <translation>This digit differs from the solution</translation>
    </message>
    <message>
        <source>強調</source>
        <translation>emphasised</translation>
    </message>
    <message>
        <source>ヒントのマス</source>
        <translation>hint cell</translation>
    </message>
    <message>
        <source>ヒントの範囲</source>
        <translation>in the hint</translation>
    </message>
    <message>
        <source>候補 %1</source>
        <translation>candidates %1</translation>
    </message>
    <message>
        <source>ヒントで消える候補 %1</source>
        <translation>The hint removes candidates %1</translation>
    </message>
    <message>
        <source>この面は完成しています</source>
        <translation>This board is complete</translation>
    </message>
</context>
</TS>
