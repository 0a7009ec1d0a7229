// Every translation source that ships is complete (no unfinished, obsolete or empty entry),
// keeps what its source texts hold for the program (placeholders, the access key, the line
// breaks that part prompts from tooltips and lines of lists, the shortcut after a tab), and has
// every text the program's sources mark: lupdate run over them finds nothing new.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Message
{
    QString Context;
    QString Source;
    QString Comment;
    QStringList Translations; // one per plural form
    QString Type;             // "" when finished, else unfinished, obsolete, vanished
};

// The build passes the paths as one string parted by "|". Empty parts are dropped, so an empty
// definition gives an empty list.
QStringList shippedFiles()
{
    return QString::fromUtf8(KELRO_TS_FILES).split(u'|', Qt::SkipEmptyParts);
}

// The text of a <translation>, or its plural forms.
QStringList readTranslation(QXmlStreamReader &xml)
{
    // Expects the reader on the opening <translation> and leaves it on the closing one. With
    // plural forms, text gathers only what stands between them, and it is dropped. An element
    // without text yields one empty string, not an empty list, so faultsOf reports an empty form.
    QStringList forms;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
        else if (xml.isCharacters())
            text += xml.text();
        else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
    }
    return forms.isEmpty() ? QStringList{text} : forms;
}

// Walks the whole document. A <name> sets the context for the messages after it, until the next
// <name>; the inner loop uses up everything within a <message>, so the outer one sees none of its
// children.
std::vector<Message> readMessages(QXmlStreamReader &xml)
{
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message{context, {}, {}, {}, {}};
            // Gives false at the closing </message>, provided each branch has read its child
            // element to the end.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.Source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.Comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // The attributes belong to the element the reader stands on, so the type must
                    // be taken before readTranslation moves on.
                    message.Type = xml.attributes().value(QStringLiteral("type")).toString();
                    message.Translations = readTranslation(xml);
                } else {
                    // Without this the next call would meet the end of the unread child, give
                    // false and cut the message short, losing any translation after it.
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    return messages;
}

// Uses EXPECT because ASSERT needs a function that returns void. After a failure the messages read
// so far, perhaps none, still go back to the caller, and the test is already marked as failed.
std::vector<Message> readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages = readMessages(xml);
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Does not report XML errors itself; a broken text shows up as a wrong number of messages in the
// caller.
std::vector<Message> readText(const QString &ts)
{
    QXmlStreamReader xml(ts);
    return readMessages(xml);
}

// %1 to %9 and %n, each once however often it stands.
QSet<QString> placeholders(const QString &text)
{
    // "%Ln" is stored as "%n", so a translation may choose the localized number form. As a set is
    // compared, order and repetition do not matter: "%2 of %1" matches "%1/%2".
    static const QRegularExpression marker(QStringLiteral("%(?:L?n|[1-9])"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.insert(match.captured().remove(u'L'));
    return found;
}

// "&&" shows a plain ampersand and is taken out first: "Save && Quit" has no key left, "終了(&E)"
// has one. The text is copied because remove changes it in place.
bool hasAccessKey(const QString &text)
{
    return QString(text).remove(QStringLiteral("&&")).contains(u'&');
}

// Returns the text from the first tab on, tab included, so "\tCtrl+O" and "\tCtrl+P" differ. Two
// texts without a tab compare equal.
QString shortcut(const QString &text)
{
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? QString() : text.mid(tab);
}

// What is wrong with one entry, empty when nothing is.
std::vector<std::string> faultsOf(const Message &message)
{
    std::vector<std::string> faults;
    if (!message.Type.isEmpty())
        faults.push_back(message.Type.toStdString());
    // Reached only by a message with no <translation> element at all, since readTranslation
    // returns at least one form.
    if (message.Translations.isEmpty())
        faults.push_back("not translated");
    // Each plural form has to pass alone: with the source "残り %n 秒", "%n second" passes but
    // "seconds" is a fault. The checks do not stop at the first fault, so one form can add
    // several.
    for (const QString &translation : message.Translations) {
        if (translation.isEmpty())
            faults.push_back("an empty form");
        if (placeholders(translation) != placeholders(message.Source))
            faults.push_back("placeholders differ: \"" + translation.toStdString() + "\"");
        // Checked in one direction only: a translation may have an access key where the source has
        // none.
        if (hasAccessKey(message.Source) && !hasAccessKey(translation))
            faults.push_back("no access key: \"" + translation.toStdString() + "\"");
        // Compares the number of breaks, not their places.
        if (translation.count(u'\n') != message.Source.count(u'\n'))
            faults.push_back("other line breaks: \"" + translation.toStdString() + "\"");
        if (shortcut(translation) != shortcut(message.Source))
            faults.push_back("other shortcut: \"" + translation.toStdString() + "\"");
    }
    return faults;
}

// Wraps one <message> in the least document readMessages needs, with a context name ahead of it.
QString tsWith(const QString &messageXml)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\" "
                          "language=\"en\" sourcelanguage=\"ja\"><context><name>Menu</name>") +
           messageXml + QStringLiteral("</context></TS>");
}

// Faulty says only whether faultsOf finds anything, not which fault, so an entry meant to show one
// fault should be right in all other respects.
struct FaultCase
{
    const char *Name;
    const char *Message;
    bool Faulty;
};

class TranslationCheck : public testing::TestWithParam<FaultCase>
{};

TEST_P(TranslationCheck, FindsWhatATranslatorMightGetWrong)
{
    const std::vector<Message> messages = readText(tsWith(QString::fromUtf8(GetParam().Message)));
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(!faultsOf(messages.front()).empty(), GetParam().Faulty);
}

// The reader turns "&amp;" into "&" before the checks run, so "&amp;&amp;" arrives as "&&". In
// OtherShortcut the access key is kept and only the part after the tab differs, so the shortcut
// check alone has to find it.
INSTANTIATE_TEST_SUITE_P(
    Entries, TranslationCheck,
    testing::Values(
        FaultCase{"Complete",
                  "<message><source>%1行%2列 &amp;A\n%3</source>"
                  "<translation>Row %1, col %2 &amp;A\n%3</translation></message>",
                  false},
        FaultCase{"Unfinished",
                  "<message><source>開く</source><translation type=\"unfinished\">Open"
                  "</translation></message>",
                  true},
        FaultCase{"Obsolete",
                  "<message><source>開く</source><translation type=\"obsolete\">Open"
                  "</translation></message>",
                  true},
        FaultCase{"Empty", "<message><source>開く</source><translation></translation></message>",
                  true},
        FaultCase{"LostPlaceholder",
                  "<message><source>第%1問</source><translation>No.</translation></message>", true},
        FaultCase{"ExtraPlaceholder",
                  "<message><source>解答</source><translation>Answers %1</translation></message>",
                  true},
        FaultCase{"LostAccessKey",
                  "<message><source>終了(&amp;E)</source><translation>Quit</translation></message>",
                  true},
        FaultCase{"AmpersandIsNoAccessKey",
                  "<message><source>終了(&amp;E)</source><translation>Save &amp;&amp; Quit"
                  "</translation></message>",
                  true},
        FaultCase{"LostLineBreak",
                  "<message><source>開きます\n開く</source><translation>Opens, Open"
                  "</translation></message>",
                  true},
        FaultCase{"OtherShortcut",
                  "<message><source>開く(&amp;O)\tCtrl+O</source><translation>&amp;Open\tCtrl+P"
                  "</translation></message>",
                  true},
        FaultCase{"PluralFormsKeepTheirNumber",
                  "<message numerus=\"yes\"><source>残り %n 秒</source><translation>"
                  "<numerusform>%n second</numerusform><numerusform>seconds</numerusform>"
                  "</translation></message>",
                  true},
        FaultCase{"PluralFormsComplete",
                  "<message numerus=\"yes\"><source>残り %n 秒</source><translation>"
                  "<numerusform>%n second</numerusform><numerusform>%n seconds</numerusform>"
                  "</translation></message>",
                  false}),
    [](const testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.Name); });

TEST(ShippedTranslations, AreCompleteAndKeepPlaceholdersAccessKeysAndLineBreaks)
{
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(shippedFiles().isEmpty()) << "at least the English translation ships";
    for (const QString &path : shippedFiles()) {
        const std::vector<Message> messages = readFile(path);
        // Guards against a file that parses but holds far too little, whose few entries might all
        // be in order.
        EXPECT_GT(messages.size(), 400u) << path.toStdString();
        for (const Message &message : messages) {
            // ADD_FAILURE lets the loops go on, so one run lists the faults of all files. dirName
            // gives the last part of the path, here the file's name.
            for (const std::string &fault : faultsOf(message))
                ADD_FAILURE() << QDir(path).dirName().toStdString() << " "
                              << message.Context.toStdString() << " \""
                              << message.Source.toStdString() << "\": " << fault;
        }
    }
}

// A text marked in the sources but missing from a translation would show in Japanese.
TEST(ShippedTranslations, HoldEveryTextTheSourcesMark)
{
    // lupdate rewrites the file it is given, so it works on a copy in this folder, and the shipped
    // file stays as it was for the comparison.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString &path : shippedFiles()) {
        const QString copy = folder.filePath(QFileInfo(path).fileName());
        ASSERT_TRUE(QFile::copy(path, copy));
        // QFile::copy takes over the permissions of the original; from a read-only source tree
        // lupdate could not write to the copy.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QProcess lupdate;
        // The options come parted by "|", and "@" makes lupdate read the source paths from the
        // named file.
        lupdate.start(QStringLiteral(KELRO_LUPDATE),
                      QString::fromUtf8(KELRO_LUPDATE_OPTIONS).split(u'|') +
                          QStringList{QStringLiteral("@" KELRO_TRANSLATED_SOURCES),
                                      QStringLiteral("-ts"), copy});
        // Waits up to two minutes, and is also false when lupdate could not be started.
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        const std::vector<Message> before = readFile(path);
        const std::vector<Message> after = readFile(copy);
        for (const Message &message : after) {
            // lupdate adds a text it did not find in the file as unfinished, so a type on an entry
            // of the copy marks a text still to be translated. An entry already unfinished in the
            // shipped file is reported too.
            if (!message.Type.isEmpty())
                ADD_FAILURE() << "not in " << QDir(path).dirName().toStdString() << ": "
                              << message.Context.toStdString() << " \""
                              << message.Source.toStdString() << "\" (run the build target "
                              << "update_translations and translate it)";
        }
        // Catches entries that lupdate dropped from the copy, which the loop above cannot see. New
        // texts change the count as well, so they can fail here in addition.
        EXPECT_EQ(after.size(), before.size()) << "texts no source marks any more";
    }
}

} // namespace
