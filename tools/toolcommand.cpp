#include "tools/toolcommand.h"

#include <charconv>

int ParseInteger(std::string_view text, std::string_view what)
{
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || ptr != end) {
        throw UsageError(std::string(what) + " must be a whole number, not \"" + std::string(text) +
                         "\"");
    }
    return value;
}
