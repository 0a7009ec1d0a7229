#include "toolkit/stringtable.h"

#include "toolkit/translation.h"

CStringTable::CStringTable(std::span<const StringEntry> entries)
{
    Add(entries);
}

void CStringTable::Add(std::span<const StringEntry> entries)
{
    for (const StringEntry &entry : entries)
        Texts.insert(entry.Id, TranslatedText(StringContext, entry.Text));
}

QString CStringTable::Get(int id) const
{
    return Texts.value(id);
}

QString CStringTable::Prompt(int id) const
{
    const QString text = Get(id);
    const qsizetype lineBreak = text.indexOf(u'\n');
    return lineBreak < 0 ? text : text.left(lineBreak);
}

QString CStringTable::Tip(int id) const
{
    const QString text = Get(id);
    const qsizetype lineBreak = text.indexOf(u'\n');
    return lineBreak < 0 ? QString() : text.mid(lineBreak + 1);
}
