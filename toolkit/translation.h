#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The program's texts are written in one language, the source language; every other language is
// a Qt translation file <name>_<language>.qm (for example kelro_en.qm) in one of the translation
// folders. Texts of resource tables are marked with QT_TRANSLATE_NOOP and looked up where they
// are shown; texts in code go through tr().

// Where the translation files are looked for, first match wins; a folder may be a Qt resource
// path (":/i18n").
void SetTranslationFolders(const QStringList &folders);
QStringList TranslationFolders();

// The languages with a translation file of `name` in one of the folders, as the codes of the file
// names ("en", "pt_BR"), sorted and each once.
QStringList AvailableTranslations(const QString &name);

// The first of the preferred languages (best first, as QLocale::uiLanguages gives them: "en-GB",
// "ja") that the program speaks, the source language or one of `available`; a preference matches
// a translation of its language. The source language when none is spoken.
QString ChooseLanguage(const QStringList &preferred, const QStringList &available,
                       const QString &source);

// The translation file of `name` for `language` from the first folder that has one, not
// installed; null when there is none.
std::unique_ptr<QTranslator> LoadTranslation(const QString &name, const QString &language);

// A text of a resource table in the interface language; null stays empty.
QString TranslatedText(const char *context, const char *source);

// The interface in one language while the object lives: the program's translation file (none for
// the source language), Qt's own texts of that language (standard buttons), and that language as
// the default locale for dates and numbers. The previous default locale comes back at the end.
class CInterfaceTranslation
{
public:
    CInterfaceTranslation(const QString &name, const QString &language, const QString &source);
    CInterfaceTranslation(const CInterfaceTranslation &) = delete;
    CInterfaceTranslation &operator=(const CInterfaceTranslation &) = delete;
    ~CInterfaceTranslation();

    QString Language() const { return LoadedLanguage; }
    // False when the language is not the source language and its file was not found.
    bool IsLoaded() const { return Loaded; }

private:
    QString LoadedLanguage;
    bool Loaded = false;
    std::unique_ptr<QTranslator> ProgramTranslator;
    std::unique_ptr<QTranslator> QtTranslator;
    QLocale PreviousLocale;
};
