#include "toolkit/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QStringList &configuredFolders()
{
    static QStringList folders;
    return folders;
}

QString fileStem(const QString &name, const QString &language)
{
    return name + u'_' + language;
}

// "en-GB" and "en_GB" name the same locale.
QString localeCode(const QString &name)
{
    return QString(name).replace(u'-', u'_');
}

std::unique_ptr<QTranslator> loadQtTranslation(const QString &language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

} // namespace

void SetTranslationFolders(const QStringList &folders)
{
    configuredFolders() = folders;
}

QStringList TranslationFolders()
{
    return configuredFolders();
}

QStringList AvailableTranslations(const QString &name)
{
    QStringList languages;
    const QString prefix = name + u'_';
    for (const QString &folder : TranslationFolders()) {
        const QStringList files =
            QDir(folder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files | QDir::Readable);
        for (const QString &file : files) {
            const QString language = file.mid(prefix.size()).chopped(3);
            if (!language.isEmpty() && !languages.contains(language))
                languages.append(language);
        }
    }
    languages.sort();
    return languages;
}

QString ChooseLanguage(const QStringList &preferred, const QStringList &available,
                       const QString &source)
{
    const QLocale::Language sourceLanguage = QLocale(source).language();
    for (const QString &wish : preferred) {
        const QLocale wished(wish);
        if (wish.isEmpty() || wished.language() == QLocale::C)
            continue;
        if (wished.language() == sourceLanguage)
            return source;
        // A translation for the very region first, then one for the language.
        for (const QString &language : available) {
            if (localeCode(language) == localeCode(wish))
                return language;
        }
        for (const QString &language : available) {
            if (QLocale(language).language() == wished.language())
                return language;
        }
    }
    return source;
}

std::unique_ptr<QTranslator> LoadTranslation(const QString &name, const QString &language)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString &folder : TranslationFolders()) {
        if (translator->load(fileStem(name, language), folder))
            return translator;
    }
    return nullptr;
}

QString TranslatedText(const char *context, const char *source)
{
    if (!source || !*source)
        return QString();
    return context ? QCoreApplication::translate(context, source) : QString::fromUtf8(source);
}

CInterfaceTranslation::CInterfaceTranslation(const QString &name, const QString &language,
                                             const QString &source)
    : LoadedLanguage(language)
    , PreviousLocale(QLocale())
{
    if (language != source) {
        ProgramTranslator = LoadTranslation(name, language);
        if (ProgramTranslator)
            QCoreApplication::installTranslator(ProgramTranslator.get());
    }
    Loaded = language == source || ProgramTranslator != nullptr;
    if (!Loaded)
        LoadedLanguage = source;
    QtTranslator = loadQtTranslation(LoadedLanguage);
    if (QtTranslator)
        QCoreApplication::installTranslator(QtTranslator.get());
    QLocale::setDefault(QLocale(LoadedLanguage));
}

CInterfaceTranslation::~CInterfaceTranslation()
{
    QLocale::setDefault(PreviousLocale);
    if (QtTranslator)
        QCoreApplication::removeTranslator(QtTranslator.get());
    if (ProgramTranslator)
        QCoreApplication::removeTranslator(ProgramTranslator.get());
}
