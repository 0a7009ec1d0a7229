#pragma once

// Marks a text that the user sees in the user's language, in the layers without Qt: lupdate
// collects it like QT_TRANSLATE_NOOP (under `context`) into the translation sources, and
// whoever shows the text looks it up there (the game through Qt's translator, kelro-tool in
// its catalogue). The text itself stays the source text.
#define KELRO_TRANSLATE_NOOP(context, text) text
