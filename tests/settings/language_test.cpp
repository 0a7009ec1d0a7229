// The interface language: stored under its own value name, chosen on the settings sheet's
// Desktop page, and loaded with Qt's own texts of that language.

#include "resources/interfacelanguage.h"
#include "settings/dialogids.h"
#include "settings/settings.h"
#include "toolkit/modalscript.h"
#include "toolkit/propertysheet.h"
#include "toolkit/translation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Each test starts with an empty store and puts theSettings back afterwards. Both the settings
// object and the store outlive a single test, so without this one test would hand its language on
// to the next.
class LanguageSetting : public testing::Test
{
protected:
    LanguageSetting()
        : saved(theSettings)
    {
        // Runs after saved has been copied, so emptying the store does not touch the values that
        // the destructor restores.
        QSettings(QStringLiteral("Vantrel"), QStringLiteral("KelroPro")).clear();
        UseProgramTranslationFolders();
    }
    ~LanguageSetting() override
    {
        theSettings = saved;
        QSettings(QStringLiteral("Vantrel"), QStringLiteral("KelroPro")).clear();
    }

    static QVariant stored()
    {
        return QSettings(QStringLiteral("Vantrel"), QStringLiteral("KelroPro"))
            .value(QStringLiteral("Property/Language"));
    }
    // Writes past theSettings, so a test can plant a value of another type or form for Load to
    // meet.
    static void store(const QVariant &value)
    {
        QSettings(QStringLiteral("Vantrel"), QStringLiteral("KelroPro"))
            .setValue(QStringLiteral("Property/Language"), value);
    }

    // Runs the sheet with the language list's choice made by `choose`, closed with `button`.
    int chooseLanguage(const QString &name, int button)
    {
        script.AnswerDialog([=](CDialog &dialog) {
            auto &sheet = dynamic_cast<CPropertySheet &>(dialog);
            sheet.SetActivePage(4);
            auto *list = sheet.GetPage(4)->Control<QComboBox>(Idc::LanguageList);
            // Looks the entry up by its language code and checks that the list opened on the
            // current setting; findText below goes by the name shown instead.
            EXPECT_EQ(list->currentIndex(), list->findData(theSettings.Language));
            list->setCurrentIndex(list->findText(name));
            return button;
        });
        return theSettings.EditSettings(nullptr);
    }

    CSettings saved;
    CModalScript script;
};

TEST_F(LanguageSetting, TheDesktopsLanguageIsStoredAsNoValue)
{
    theSettings.Language.clear();
    theSettings.Save();
    // An empty Language must leave no value behind, not an empty string: isValid tells the two
    // apart.
    EXPECT_FALSE(stored().isValid()) << "a store of an earlier program stays as it was";
    theSettings.Language = QStringLiteral("en");
    theSettings.Save();
    EXPECT_EQ(stored().toString(), QStringLiteral("en"));
    // Emptied in memory first, so that the en checked below can only have come from the store.
    theSettings.Language.clear();
    theSettings.Load();
    EXPECT_EQ(theSettings.Language, QStringLiteral("en"));
}

TEST_F(LanguageSetting, AStoredValueThatNamesNoLanguageIsTheDesktopsLanguage)
{
    for (const QVariant &value :
         {QVariant(QStringLiteral("../../etc")), QVariant(QStringLiteral("english")),
          QVariant(QStringLiteral("en_gb")), QVariant(42), QVariant(QStringList{"en"})}) {
        store(value);
        // Set to a valid code before each Load, so that the check fails if a bad value is merely
        // ignored and the old language kept.
        theSettings.Language = QStringLiteral("ja");
        theSettings.Load();
        EXPECT_EQ(theSettings.Language, QString()) << value.toString().toStdString();
    }
    // Kept although the program offers just ja and en: Load accepts a code without asking for a
    // translation. The en_gb refused above has its region in small letters.
    store(QStringLiteral("pt_BR"));
    theSettings.Load();
    EXPECT_EQ(theSettings.Language, QStringLiteral("pt_BR"));
}

TEST_F(LanguageSetting, TheDesktopPageOffersTheSystemAndEveryLanguageInItsOwnName)
{
    EXPECT_EQ(ProgramLanguages(), (QStringList{"ja", "en"}));
    EXPECT_EQ(LanguageName(QStringLiteral("ja")), QStringLiteral("日本語"));
    EXPECT_EQ(LanguageName(QStringLiteral("en")), QStringLiteral("English"));
    script.AnswerDialog([](CDialog &dialog) {
        auto &sheet = dynamic_cast<CPropertySheet &>(dialog);
        sheet.SetActivePage(4);
        const auto *list = sheet.GetPage(4)->Control<QComboBox>(Idc::LanguageList);
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        // The entry for the desktop's language comes first, followed by the languages in the order
        // of ProgramLanguages.
        EXPECT_EQ(items, (QStringList{"システムに合わせる", "日本語", "English"}));
        QStringList labels;
        for (const QLabel *label : sheet.GetPage(4)->findChildren<QLabel *>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(QStringLiteral("次に起動したときから使われます。")));
        return IDCANCEL;
    });
    theSettings.EditSettings(nullptr);
}

// The three choices build on each other: Cancel is tried while en is set, so a list that wrote its
// choice at once would show up as ja. The last choice turns the setting back to the empty string.
TEST_F(LanguageSetting, OkStoresTheChoiceAndCancelKeepsTheOldOne)
{
    theSettings.Language.clear();
    EXPECT_EQ(chooseLanguage(QStringLiteral("English"), IDOK), IDOK);
    EXPECT_EQ(theSettings.Language, QStringLiteral("en"));
    EXPECT_EQ(chooseLanguage(QStringLiteral("日本語"), IDCANCEL), IDCANCEL);
    EXPECT_EQ(theSettings.Language, QStringLiteral("en"));
    EXPECT_EQ(chooseLanguage(QStringLiteral("システムに合わせる"), IDOK), IDOK);
    EXPECT_EQ(theSettings.Language, QString());
}

TEST_F(LanguageSetting, ChoiceOrDesktopGivesTheInterfaceLanguage)
{
    EXPECT_EQ(InterfaceLanguage(QStringLiteral("en")), QStringLiteral("en"));
    EXPECT_EQ(InterfaceLanguage(QStringLiteral("ja")), QStringLiteral("ja"));
    // The tests run on a Japanese desktop; a language without a translation is the desktop's.
    EXPECT_EQ(InterfaceLanguage(QStringLiteral("sv")), QStringLiteral("ja"));
    EXPECT_EQ(InterfaceLanguage(QString()), QStringLiteral("ja"));
}

TEST_F(LanguageSetting, EachLanguageBringsQtsOwnTextsAndLeavesNothingBehind)
{
    const char *const menu = "ｹﾞｰﾑ(&G)";
    {
        // Lives for this block alone; leaving it must take the English texts out again, which the
        // check after the block proves by getting the source text back.
        const CInterfaceTranslation english(QString::fromLatin1(ProgramTranslation),
                                            QStringLiteral("en"),
                                            QString::fromLatin1(SourceLanguage));
        ASSERT_TRUE(english.IsLoaded());
        EXPECT_EQ(QCoreApplication::translate("Menu", menu), QStringLiteral("&Game"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Cancel"));
        // QLocale() gives the default locale, so the translation has to set that as well as the
        // texts.
        EXPECT_EQ(QLocale().language(), QLocale::English);
    }
    EXPECT_EQ(QCoreApplication::translate("Menu", menu), QString::fromUtf8(menu));
    const CInterfaceTranslation japanese(QString::fromLatin1(ProgramTranslation),
                                         QStringLiteral("ja"), QString::fromLatin1(SourceLanguage));
    EXPECT_TRUE(japanese.IsLoaded());
    // translate returns the key itself when no text is found, so キャンセル shows that Qt's own
    // Japanese texts are in place.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"))
        << "the qt6-translations-l10n package provides qtbase_ja";
}

} // namespace
