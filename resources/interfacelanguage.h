#pragma once

#include <QString>
#include <QStringList>

// The languages the game speaks: Japanese, the language of the texts in its sources, and those
// of its translation files kelro_<language>.qm.
inline constexpr char ProgramTranslation[] = "kelro";
inline constexpr char SourceLanguage[] = "ja";

// Looks for the translation files under the install prefix (from the game in games/ and from
// the PDF exporter in libexec/kelro/), then among those built into the program.
void UseProgramTranslationFolders();

// The languages of the language setting: Japanese first, then every translation found.
QStringList ProgramLanguages();

// The interface language for a stored choice (a language code, empty for the desktop's): the
// choice when the game speaks it, otherwise the first language of the desktop's list
// (QLocale::system().uiLanguages()) that it speaks, otherwise Japanese.
QString InterfaceLanguage(const QString &choice);

// The name of a language in that language ("English", "日本語").
QString LanguageName(const QString &language);
