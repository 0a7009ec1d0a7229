// Which language the interface speaks, and which translation files there are to choose from.

#include "toolkit/translation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One desktop's preferences, most wanted first, the languages with a translation, and the expected
// choice.
struct LanguageCase
{
    const char *Name;
    QStringList Preferred;
    QStringList Available;
    const char *Chosen;
};

class LanguageChoice : public testing::TestWithParam<LanguageCase>
{};

TEST_P(LanguageChoice, TakesTheFirstPreferenceThatIsSpokenElseTheSourceLanguage)
{
    const LanguageCase &c = GetParam();
    // The source language needs no translation: "ja" is in none of the Available lists and still
    // wins when preferred first, and it is the fallback when nothing matches.
    EXPECT_EQ(ChooseLanguage(c.Preferred, c.Available, QStringLiteral("ja")),
              QString::fromLatin1(c.Chosen));
}

// Preferences are written with hyphens, translations with underscores, so "pt-BR" has to match
// "pt_BR". An exact region wins over the bare language; failing that "en-GB" takes "en", and
// "pt-PT" even takes "pt_BR".
INSTANTIATE_TEST_SUITE_P(
    Desktops, LanguageChoice,
    testing::Values(LanguageCase{"NoPreference", {}, {"en"}, "ja"},
                    LanguageCase{"PosixLocale", {"C"}, {"en"}, "ja"},
                    LanguageCase{"Japanese", {"ja-JP", "ja"}, {"en"}, "ja"},
                    LanguageCase{"EnglishOfARegion", {"en-GB", "en-Latn-GB"}, {"en"}, "en"},
                    LanguageCase{"FirstSpokenPreference", {"de-DE", "en-US", "ja"}, {"en"}, "en"},
                    LanguageCase{"JapaneseBeforeEnglish", {"ja", "en"}, {"en"}, "ja"},
                    LanguageCase{"NothingSpoken", {"fr-FR", "de"}, {"en"}, "ja"},
                    LanguageCase{
                        "TheRegionsOwnTranslationFirst", {"pt-BR"}, {"pt", "pt_BR"}, "pt_BR"},
                    LanguageCase{"AnotherRegionsTranslation", {"pt-PT"}, {"pt_BR"}, "pt_BR"},
                    LanguageCase{"NoTranslations", {"en"}, {}, "ja"}),
    [](const testing::TestParamInfo<LanguageCase> &info) { return std::string(info.param.Name); });

TEST(TranslationFiles, AreFoundByNameInEveryFolderOnceEach)
{
    const QTemporaryDir first;
    const QTemporaryDir second;
    const auto touch = [](const QTemporaryDir &folder, const char *name) {
        // Opening for writing creates an empty file, which will do because the search goes by name
        // alone.
        QFile(QDir(folder.path()).filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    };
    for (const char *name :
         {"game_en.qm", "game_pt_BR.qm", "other_fr.qm", "game_.qm", "game_de.ts"})
        touch(first, name);
    for (const char *name : {"game_en.qm", "game_sv.qm"})
        touch(second, name);
    // The folder list is shared by the whole process, so each test that changes it puts it back.
    const QStringList saved = TranslationFolders();
    SetTranslationFolders({first.path(), second.path(), QStringLiteral("/nonexistent")});
    // "en" lies in both folders but is listed once. The others drop out for a different prefix, an
    // empty language or the wrong extension, and a folder that does not exist adds nothing.
    EXPECT_EQ(AvailableTranslations(QStringLiteral("game")), (QStringList{"en", "pt_BR", "sv"}));
    SetTranslationFolders(saved);
}

TEST(TranslationFiles, AMissingLanguageLeavesTheSourceLanguage)
{
    const QStringList saved = TranslationFolders();
    SetTranslationFolders({QStringLiteral("/nonexistent")});
    {
        // The inner block ends the translation's life before the folders are restored.
        const CInterfaceTranslation missing(QStringLiteral("game"), QStringLiteral("en"),
                                            QStringLiteral("ja"));
        EXPECT_FALSE(missing.IsLoaded());
        EXPECT_EQ(missing.Language(), QStringLiteral("ja"));
        // The default locale follows the language in effect, "ja", and not the "en" that was asked
        // for.
        EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    }
    SetTranslationFolders(saved);
}

} // namespace
