/*
 * Finds the tool's message texts in the user's language. The wishes come from the environment,
 * ChooseToolLanguage matches them with the languages in the catalog, and ToolText looks up each
 * text by its Japanese source. An empty language name means that the source text itself is shown,
 * as it also is when a translation is missing. FileText adds the condition that the text survives
 * code page 932, and FormatText fills in the numbered places.
 */
#include "tools/tooltext.h"

#include "tools/toolcatalog.h"

#include "model/cp932.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

constexpr std::string_view SourceLanguage = "ja";

std::span<const CatalogRow> catalog()
{
    return {CatalogRows, CatalogRowCount};
}

std::string_view languagePart(std::string_view code)
{
    // "en_GB" gives "en"; without an underscore find returns npos and the whole code is kept.
    return code.substr(0, code.find('_'));
}

// "en_GB.UTF-8@euro" names the language en_GB.
std::string withoutEncoding(std::string_view code)
{
    return std::string(code.substr(0, code.find_first_of(".@")));
}

std::vector<std::string> catalogLanguages()
{
    std::vector<std::string> languages;
    for (const CatalogRow &row : catalog()) {
        if (std::find(languages.begin(), languages.end(), row.Language) == languages.end())
            languages.emplace_back(row.Language);
    }
    return languages;
}

std::string getenvOrEmpty(const char *name)
{
    const char *value = std::getenv(name);
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return value ? value : "";
}

} // namespace

std::vector<std::string> PreferredLanguages()
{
    std::vector<std::string> preferred;
    const std::string list = getenvOrEmpty("LANGUAGE");
    // A LANGUAGE that isn't empty decides alone, and the other variables are not read.
    if (!list.empty()) {
        // "en_GB:fr" gives en_GB and fr. The last part has no colon, so min ends it at the end of
        // the list; empty parts, as in "en::fr", are skipped.
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t end = std::min(list.find(':', start), list.size());
            if (end > start)
                preferred.push_back(
                    withoutEncoding(std::string_view(list).substr(start, end - start)));
            start = end + 1;
        }
        return preferred;
    }
    // The first variable that isn't empty wins, so LC_ALL overrides the other two.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = getenvOrEmpty(name);
        if (!value.empty())
            return {withoutEncoding(value)};
    }
    return preferred;
}

std::string ChooseToolLanguage(const std::vector<std::string> &preferred,
                               const std::vector<std::string> &available)
{
    for (std::string wish : preferred) {
        std::replace(wish.begin(), wish.end(), '-', '_');
        if (wish.empty() || wish == "C" || wish == "POSIX")
            continue;
        // Japanese needs no catalog, so this wish is met at once and later ones must not be tried.
        if (languagePart(wish) == SourceLanguage)
            return {};
        if (std::find(available.begin(), available.end(), wish) != available.end())
            return wish;
        // Tried only after an exact match has failed: the wish "en_GB" takes "en" if that is
        // available, before the next wish gets its turn.
        const auto sameLanguage = [&](const std::string &language) {
            return languagePart(language) == languagePart(wish);
        };
        if (const auto near = std::find_if(available.begin(), available.end(), sameLanguage);
            near != available.end())
            return *near;
    }
    return {};
}

std::string ToolLanguage()
{
    // Worked out once per run; later changes to the environment have no effect.
    static const std::string language =
        ChooseToolLanguage(PreferredLanguages(), catalogLanguages());
    return language;
}

std::string_view ToolText(std::string_view context, std::string_view source)
{
    static const std::string language = ToolLanguage();
    if (language.empty())
        return source;
    // The result refers either to the catalog or to the caller's source, so source must live as
    // long as the returned view.
    for (const CatalogRow &row : catalog()) {
        if (row.Language == language && row.Context == context && row.Source == source)
            return row.Translation;
    }
    return source;
}

std::string_view FileText(std::string_view context, std::string_view source)
{
    const std::string_view text = ToolText(context, source);
    // A character that code page 932 lacks doesn't come back the same from the round trip, and
    // then the Japanese source is used for the whole text.
    return Cp932ToUtf8(Utf8ToCp932(text)) == text ? text : source;
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "%1" gives 1, the first argument. A character below '0' wraps round to a huge number and
        // fails the range test, so such a percent sign is copied as it stands. Only one digit is
        // read: "%12" is argument 1 followed by "2". Inserted text isn't scanned again, so a "%2"
        // inside an argument stays.
        const std::size_t number =
            i + 1 < pattern.size() && pattern[i] == '%' ? std::size_t(pattern[i + 1] - '0') : 0;
        if (number >= 1 && number <= 9 && number <= args.size()) {
            text += *(args.begin() + (number - 1));
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
