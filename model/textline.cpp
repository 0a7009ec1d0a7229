#include "model/textline.h"

#include <istream>

bool ReadTextLine(std::istream &in, std::string &line)
{
    if (!std::getline(in, line)) {
        return false;
    }
    const bool endedByLineFeed = !in.eof();
    if (endedByLineFeed && !line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}
