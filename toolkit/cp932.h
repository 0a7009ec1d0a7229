#pragma once

#include <QString>

#include <string>
#include <string_view>

// The game keeps its texts as code-page-932 byte strings; the user interface converts them here,
// at its edge, with the program's one converter (model/cp932.h). A byte sequence that is not code
// page 932 shows as U+FFFD; a character that code page 932 cannot hold becomes "?".
QString fromCp932(std::string_view bytes);
std::string toCp932(const QString &text);

// The characters of the text that code page 932 cannot hold, each once, in the order they first
// appear; empty when it holds them all. U+FFFD, which stands for stored bytes that could not be
// read, is not counted: it goes back as "?".
QString Cp932Unencodable(const QString &text);
// What the user is told when a text typed has such characters; empty when it has none.
QString Cp932Refusal(const QString &text);
