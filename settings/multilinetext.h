#pragma once

#include "toolkit/dataexchange.h"

#include <string>

// A multi-line code-page-932 text whose lines end in "\r\n", as collection files keep them,
// exchanged with a multi-line edit that knows only "\n". Reading back keeps the member's bytes
// when the text was not changed.
void DDX_MultiLineText(CDataExchange &dx, int id, std::string &cp932);
