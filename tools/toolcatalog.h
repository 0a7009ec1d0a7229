#pragma once

#include <cstddef>

// The translations kelro-tool speaks, made at build time from the game's translation sources:
// the language ("en"), the context and source text (Japanese) as the sources mark them, and the
// translation; all UTF-8.
struct CatalogRow
{
    const char *Language;
    const char *Context;
    const char *Source;
    const char *Translation;
};

extern const CatalogRow CatalogRows[];
extern const std::size_t CatalogRowCount;
