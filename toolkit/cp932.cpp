#include "toolkit/cp932.h"

#include "model/cp932.h"

#include <QByteArray>
#include <QCoreApplication>

namespace {

// What fromCp932 shows for bytes it cannot read: they were never readable, so they are no
// character the user brought in.
constexpr char32_t ReplacementCharacter = 0xFFFD;

} // namespace

QString fromCp932(std::string_view bytes)
{
    const std::string utf8 = Cp932ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QString Cp932Unencodable(const QString &text)
{
    QString missing;
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (code != ReplacementCharacter && !missing.contains(character) &&
            fromCp932(toCp932(character)) != character)
            missing += character;
    }
    return missing;
}

QString Cp932Refusal(const QString &text)
{
    const QString missing = Cp932Unencodable(text);
    if (missing.isEmpty())
        return {};
    //: %1 the characters that cannot be saved.
    return QCoreApplication::translate("Cp932", "保存できない文字が含まれています：%1")
        .arg(missing);
}

std::string toCp932(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp932(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}
