#include "collection/fileresult.h"

#include "model/translatable.h"

std::string_view FileResultMessage(FileResult result)
{
    switch (result) {
    case FileResult::Ok:
        return {};
    case FileResult::CannotOpen:
    case FileResult::NotAFile:
        return KELRO_TRANSLATE_NOOP("FileResult", "ファイルが開けません。");
    case FileResult::Damaged:
        return KELRO_TRANSLATE_NOOP("FileResult", "問題集ファイルが壊れています。");
    case FileResult::BadVersion:
        return KELRO_TRANSLATE_NOOP(
            "FileResult",
            "問題集のバージョンが違います。\nVer 2.0 以降のプログラムをご利用ください。");
    case FileResult::ReadError:
        return KELRO_TRANSLATE_NOOP("FileResult", "ファイルの読込中にエラーが発生しました。");
    case FileResult::OutOfMemory:
        return KELRO_TRANSLATE_NOOP("FileResult",
                                    "メモリが足りないため、ファイルを読み込めませんでした。");
    case FileResult::CannotWrite:
        return KELRO_TRANSLATE_NOOP("FileResult", "ファイルが書けません。");
    case FileResult::Unsupported:
        return KELRO_TRANSLATE_NOOP("FileResult", "この形式のファイルはサポートしていません。");
    case FileResult::NoPassword:
        return KELRO_TRANSLATE_NOOP("FileResult",
                                    "パスワードを設定できないため、ファイルを開けませんでした。");
    case FileResult::NoBoards:
        return KELRO_TRANSLATE_NOOP("FileResult", "ファイルに問題のデータがありません。");
    }
    return {};
}

std::string_view ReadWarningMessage(ReadWarning warning)
{
    switch (warning) {
    case ReadWarning::None:
        return {};
    case ReadWarning::NotesLost:
        return KELRO_TRANSLATE_NOOP(
            "FileResult", "ファイルのメモの部分が壊れているため、メモを読み込めませんでした。\n"
                          "問題はすべて読み込みました。");
    case ReadWarning::UnreadableEnd:
        return KELRO_TRANSLATE_NOOP("FileResult", "ファイルの終わりの部分を読み込めませんでした。\n"
                                                  "問題やメモが欠けているかもしれません。");
    }
    return {};
}
