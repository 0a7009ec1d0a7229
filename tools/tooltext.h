#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// kelro-tool's texts in the user's language. The language comes from the environment as the
// game reads it (LANGUAGE, a list separated by ':', else LC_ALL, LC_MESSAGES, LANG); a preference
// for Japanese, the language of the source texts, or for no language the tool speaks gives the
// source text.

// The translation of a text the sources mark with KELRO_TRANSLATE_NOOP(context, source).
std::string_view ToolText(std::string_view context, std::string_view source);
// The same for a text that goes into a collection file: the source text when code page 932 cannot
// hold the translation, which would otherwise be stored with "?" in its place.
std::string_view FileText(std::string_view context, std::string_view source);

// The pattern with %1 to %9 replaced by the arguments, as QString::arg does; a placeholder
// without an argument stays.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

// The language ToolText speaks: a language of the catalogue, or empty for the source texts.
std::string ToolLanguage();

// The preferred languages the environment names, best first ("en_GB", "ja"), without encoding
// or modifier.
std::vector<std::string> PreferredLanguages();
// The first preference the catalogue speaks: the language itself, else one of the same language
// ("en" for "en_GB"); empty for a Japanese or unknown preference.
std::string ChooseToolLanguage(const std::vector<std::string> &preferred,
                               const std::vector<std::string> &available);
