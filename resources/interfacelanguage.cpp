#include "resources/interfacelanguage.h"

#include "toolkit/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

void UseProgramTranslationFolders()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    SetTranslationFolders(
        {QDir::cleanPath(programDir.filePath(QStringLiteral("../share/kelro/translations"))),
         QDir::cleanPath(programDir.filePath(QStringLiteral("../../share/kelro/translations"))),
         QStringLiteral(":/i18n")});
}

QStringList ProgramLanguages()
{
    QStringList languages{QString::fromLatin1(SourceLanguage)};
    for (const QString &language : AvailableTranslations(QString::fromLatin1(ProgramTranslation))) {
        if (!languages.contains(language))
            languages.append(language);
    }
    return languages;
}

QString InterfaceLanguage(const QString &choice)
{
    const QString source = QString::fromLatin1(SourceLanguage);
    const QStringList available = AvailableTranslations(QString::fromLatin1(ProgramTranslation));
    if (choice == source || available.contains(choice))
        return choice;
    return ChooseLanguage(QLocale::system().uiLanguages(), available, source);
}

namespace {

struct TranslatableText
{
    const char *Source;
    const char *Comment;
};

// Each translation names its own language; the name of the source language is the source text.
constexpr TranslatableText OwnLanguageName = QT_TRANSLATE_NOOP3(
    "InterfaceLanguage", "日本語", "the name of the language of this translation, in it");

} // namespace

QString LanguageName(const QString &language)
{
    QString name = QString::fromUtf8(OwnLanguageName.Source);
    if (language != QLatin1String(SourceLanguage)) {
        const auto translator = LoadTranslation(QString::fromLatin1(ProgramTranslation), language);
        name = translator ? translator->translate("InterfaceLanguage", OwnLanguageName.Source,
                                                  OwnLanguageName.Comment)
                          : QString();
    }
    if (name.isEmpty())
        name = QLocale(language).nativeLanguageName();
    return name.isEmpty() ? language : name;
}
