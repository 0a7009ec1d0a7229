#include "collection/fileresult.h"

std::string_view FileResultMessage(FileResult result)
{
    switch (result) {
    case FileResult::Ok:
        return {};
    case FileResult::CannotOpen:
    case FileResult::NotAFile:
        return "ファイルが開けません。";
    case FileResult::Damaged:
        return "問題集ファイルが壊れています。";
    case FileResult::BadVersion:
        return "問題集のバージョンが違います。\nVer 2.0 以降のプログラムをご利用ください。";
    case FileResult::ReadError:
    case FileResult::OutOfMemory:
        return "ファイルの読込中にエラーが発生しました。";
    case FileResult::CannotWrite:
        return "ファイルが書けません。";
    case FileResult::Unsupported:
        return "この形式のファイルはサポートしていません。";
    case FileResult::NoPassword:
        return "パスワードを設定できないため、ファイルを開けませんでした。";
    case FileResult::NoBoards:
        return "ファイルに問題のデータがありません。";
    }
    return {};
}
