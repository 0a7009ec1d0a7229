#include "settings/settings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <limits>

CSettings theSettings;

namespace {

constexpr std::array<const char *, ColorCount> ColorNames = {
    "Color/BackGround",    "Color/Frame",       "Color/Number",       "Color/ConstNumber",
    "Color/CompFrame",     "Color/CompNumber",  "Color/CompConstNum", "Color/DuplicateNum",
    "Color/EmphasizedNum", "Color/CursorPos",   "Color/NoteNumber",   "Color/HintCell",
    "Color/HintCandidate", "Color/HintRemoved",
};

// The store of the registry key Software\Vantrel\KelroPro; on Linux the file
// $XDG_CONFIG_HOME/Vantrel/KelroPro.conf.
QSettings openStore()
{
    // A store that is not a regular file (a pipe would block the start for ever) is ignored: an
    // empty stand-in that cannot be written gives every default and keeps nothing.
    const QFileInfo file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Vantrel/KelroPro.conf"));
    if (file.exists() && !file.isFile())
        return QSettings(QStringLiteral("/dev/null/KelroPro.conf"), QSettings::IniFormat);
    return QSettings(QStringLiteral("Vantrel"), QStringLiteral("KelroPro"));
}

// A stored 32-bit value, signed or unsigned, as its bit pattern; anything else (a text that is not
// a decimal integer, a list, a number out of range) gets the default.
std::uint32_t readValue(const QSettings &store, const char *key, std::uint32_t fallback)
{
    const QVariant value = store.value(QLatin1String(key));
    bool ok = false;
    qlonglong number = 0;
    switch (value.userType()) {
    case QMetaType::QString:
        number = value.toString().toLongLong(&ok, 10);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        number = value.toLongLong(&ok);
        break;
    default:
        break;
    }
    if (!ok || number < std::numeric_limits<std::int32_t>::min() ||
        number > qlonglong(std::numeric_limits<std::uint32_t>::max()))
        return fallback;
    return std::uint32_t(number);
}

// The colour fields by index, for const and non-const records alike.
template<class Settings>
auto colorField(Settings &settings, int index) -> decltype(&settings.BackGround)
{
    switch (index) {
    case 0:
        return &settings.BackGround;
    case 1:
        return &settings.Frame;
    case 2:
        return &settings.Number;
    case 3:
        return &settings.ConstNumber;
    case 4:
        return &settings.CompFrame;
    case 5:
        return &settings.CompNumber;
    case 6:
        return &settings.CompConstNum;
    case 7:
        return &settings.DuplicateNum;
    case 8:
        return &settings.EmphasizedNum;
    case 9:
        return &settings.CursorPos;
    case 10:
        return &settings.NoteNumber;
    case 11:
        return &settings.HintCell;
    case 12:
        return &settings.HintCandidate;
    case 13:
        return &settings.HintRemoved;
    default:
        return nullptr;
    }
}

std::int32_t readSigned(const QSettings &store, const char *key, std::int32_t fallback)
{
    return std::int32_t(readValue(store, key, std::uint32_t(fallback)));
}

// The print choices by value name, for reading and writing alike.
template<class Choices, class Visit>
void forEachPrintChoice(Choices &choices, Visit visit)
{
    visit("Print/Scope", choices.Scope);
    visit("Print/PerPage", choices.PerPage);
    visit("Print/Entries", choices.Entries);
    visit("Print/Answers", choices.Answers);
    visit("Print/Header", choices.Header);
    visit("Print/Paper", choices.Paper);
}

void LoadPrintChoices(const QSettings &store, CPrintChoices &choices)
{
    const CPrintChoices defaults;
    CPrintChoices read;
    forEachPrintChoice(
        read, [&](const char *key, std::int32_t &value) { value = readSigned(store, key, value); });
    // Choices outside what the dialog offers fall back to the defaults.
    const bool perPageOffered =
        read.PerPage == 1 || read.PerPage == 2 || read.PerPage == 4 || read.PerPage == 6;
    choices.Scope = read.Scope >= 0 && read.Scope <= 2 ? read.Scope : defaults.Scope;
    choices.PerPage = perPageOffered ? read.PerPage : defaults.PerPage;
    choices.Entries = read.Entries != 0;
    choices.Answers = read.Answers != 0;
    choices.Header = read.Header != 0;
    choices.Paper = read.Paper == 1 ? 1 : 0;
}

void SavePrintChoices(QSettings &store, const CPrintChoices &choices)
{
    forEachPrintChoice(choices, [&](const char *key, const std::int32_t &value) {
        store.setValue(QLatin1String(key), value);
    });
}

QString recentKey(int index)
{
    return QStringLiteral("Recent/File%1").arg(index + 1);
}

// Absolute paths only, each once: anything else means the list was not written by this program
// and none of it is trusted.
QStringList LoadRecentFiles(const QSettings &store)
{
    QStringList files;
    for (int i = 0; i < RecentFileCount; ++i) {
        const QVariant value = store.value(recentKey(i));
        if (!value.isValid())
            break;
        const QString path = value.userType() == QMetaType::QString ? value.toString() : QString();
        if (!path.startsWith(u'/') || files.contains(path) || path.contains(QChar(0)))
            return {};
        files.append(path);
    }
    return files;
}

void SaveRecentFiles(QSettings &store, const QStringList &files)
{
    for (int i = 0; i < RecentFileCount; ++i) {
        if (i < files.size())
            store.setValue(recentKey(i), files.at(i));
        else
            store.remove(recentKey(i));
    }
}

// A language code as the translation files name them ("en", "pt_BR"); anything else is the
// desktop's language.
QString LoadLanguage(const QSettings &store)
{
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z][A-Za-z0-9]{1,7})?$"));
    const QVariant value = store.value(QStringLiteral("Property/Language"));
    const QString text = value.userType() == QMetaType::QString ? value.toString() : QString();
    return code.match(text).hasMatch() ? text : QString();
}

} // namespace

void CSettings::Load()
{
    const QSettings store = openStore();
    const std::uint32_t mask = readValue(store, "Property/FlagMask", 0);
    const std::uint32_t stored = readValue(store, "Property/Flags", DefaultFlags);
    // Default-on options the writer did not know about come on; everything else is as stored.
    Flags = stored | (DefaultFlags & ~mask);
    // A mode that no radio button stands for would silently drop the player's digits.
    Savemode = readSigned(store, "Property/Savemode", SaveAll);
    ErasePeerNotes = readValue(store, "Property/ErasePeerNotes", 1) != 0 ? 1 : 0;
    if (Savemode < SaveAll || Savemode > TimeTrial)
        Savemode = SaveAll;
    WindowRect.Left = readSigned(store, "Window/Reft", DefaultPlacement);
    WindowRect.Top = readSigned(store, "Window/Top", DefaultPlacement);
    WindowRect.Right = readSigned(store, "Window/Right", 0);
    WindowRect.Bottom = readSigned(store, "Window/Bottom", 0);
    for (int i = 0; i < ColorCount; ++i)
        SetColor(i, readValue(store, ColorNames[size_t(i)], DefaultColors[size_t(i)]));
    AutoPause = readSigned(store, "Property/AutoPause", 1);
    FollowDesktop = readSigned(store, "Color/FollowDesktop", 0) != 0 ? 1 : 0;
    MarkShapes = readSigned(store, "Color/MarkShapes", 0) != 0 ? 1 : 0;
    LoadPrintChoices(store, Print);
    RecentFiles = LoadRecentFiles(store);
    ReopenLast = readSigned(store, "Property/ReopenLast", 0) != 0 ? 1 : 0;
    const QVariant last = store.value(QStringLiteral("Recent/LastCollection"));
    LastCollection = last.userType() == QMetaType::QString ? last.toString() : QString();
    LastBoard = readSigned(store, "Recent/LastBoard", 0);
    Language = LoadLanguage(store);
}

void CSettings::Save() const
{
    QSettings store = openStore();
    store.setValue(QStringLiteral("Property/FlagMask"), KnownFlags);
    store.setValue(QStringLiteral("Property/Flags"), Flags);
    store.setValue(QStringLiteral("Property/Savemode"), Savemode);
    store.setValue(QStringLiteral("Property/ErasePeerNotes"), ErasePeerNotes);
    store.setValue(QStringLiteral("Window/Reft"), WindowRect.Left);
    store.setValue(QStringLiteral("Window/Top"), WindowRect.Top);
    store.setValue(QStringLiteral("Window/Right"), WindowRect.Right);
    store.setValue(QStringLiteral("Window/Bottom"), WindowRect.Bottom);
    for (int i = 0; i < ColorCount; ++i)
        store.setValue(QLatin1String(ColorNames[size_t(i)]), GetColor(i));
    store.setValue(QStringLiteral("Property/AutoPause"), AutoPause);
    store.setValue(QStringLiteral("Color/FollowDesktop"), FollowDesktop);
    store.setValue(QStringLiteral("Color/MarkShapes"), MarkShapes);
    SavePrintChoices(store, Print);
    SaveRecentFiles(store, RecentFiles);
    store.setValue(QStringLiteral("Property/ReopenLast"), ReopenLast);
    store.setValue(QStringLiteral("Recent/LastCollection"), LastCollection);
    store.setValue(QStringLiteral("Recent/LastBoard"), LastBoard);
    if (Language.isEmpty())
        store.remove(QStringLiteral("Property/Language"));
    else
        store.setValue(QStringLiteral("Property/Language"), Language);
    store.sync(); // a store that cannot be written keeps its old values; nothing is reported
}

void CSettings::SetFlag(std::uint32_t mask, int on)
{
    if (on)
        Flags |= mask;
    else
        Flags &= ~mask;
}

int CSettings::SaveMode(int mode)
{
    if (mode >= SaveAll && mode <= TimeTrial)
        Savemode = mode;
    return Savemode;
}

COLORREF CSettings::GetColor(int index) const
{
    const COLORREF *field = colorField(*this, index);
    return field ? *field : 0;
}

void CSettings::SetColor(int index, COLORREF color)
{
    if (COLORREF *field = colorField(*this, index))
        *field = color;
}

void CSettings::AddRecentFile(const QString &path)
{
    RecentFiles.removeAll(path);
    RecentFiles.prepend(path);
    while (RecentFiles.size() > RecentFileCount)
        RecentFiles.removeLast();
}

void CSettings::RemoveRecentFile(const QString &path)
{
    RecentFiles.removeAll(path);
}
