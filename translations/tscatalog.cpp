// Writes the finished translations of some contexts of Qt translation sources (.ts) as a C++
// table, for a program without Qt:
//   kelro_tscatalog OUT.cpp CONTEXT[,CONTEXT...] FILE.ts...
// Each row holds the language, the context, the source text and its translation, all UTF-8.

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Row
{
    QString language;
    QString context;
    QString source;
    QString translation;
};

// A C++ string literal of the text; UTF-8 stays as it is.
QByteArray literal(const QString &text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + '"';
}

// The language of a file: its TS element's, else the part of the name after the first '_'.
QString languageOf(const QXmlStreamReader &xml, const QString &path)
{
    const QString declared = xml.attributes().value(QStringLiteral("language")).toString();
    if (!declared.isEmpty())
        return declared;
    const QString stem = QFileInfo(path).completeBaseName();
    return stem.mid(stem.indexOf(u'_') + 1);
}

// One <message>: its source and translation when the translation is finished and not empty.
void readMessage(QXmlStreamReader &xml, Row row, QList<Row> &rows)
{
    bool finished = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            row.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            finished = !xml.attributes().hasAttribute(QStringLiteral("type"));
            row.translation = xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
    if (finished && !row.translation.isEmpty())
        rows.append(row);
}

bool readFile(const QString &path, const QStringList &contexts, QList<Row> &rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS"))
        return false;
    Row row;
    row.language = languageOf(xml, path);
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name"))
                row.context = xml.readElementText();
            else if (xml.name() == QLatin1String("message") && contexts.contains(row.context))
                readMessage(xml, row, rows);
            else
                xml.skipCurrentElement();
        }
    }
    return !xml.hasError();
}

QByteArray table(const QList<Row> &rows)
{
    QByteArray out = "// Made by kelro_tscatalog from the translation sources; do not edit.\n"
                     "#include \"tools/toolcatalog.h\"\n\n"
                     "const CatalogRow CatalogRows[] = {\n";
    for (const Row &row : rows) {
        out += "    {" + literal(row.language) + ", " + literal(row.context) + ",\n     " +
               literal(row.source) + ",\n     " + literal(row.translation) + "},\n";
    }
    if (rows.isEmpty())
        out += "    {\"\", \"\", \"\", \"\"},\n";
    out += "};\nconst std::size_t CatalogRowCount = " + QByteArray::number(rows.size()) + ";\n";
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (args.size() < 2) {
        std::fputs("usage: kelro_tscatalog OUT.cpp CONTEXT[,CONTEXT...] FILE.ts...\n", stderr);
        return 2;
    }
    const QStringList contexts = args.at(1).split(u',');
    QList<Row> rows;
    for (const QString &path : args.mid(2)) {
        if (!readFile(path, contexts, rows)) {
            std::fprintf(stderr, "kelro_tscatalog: cannot read %s\n", qPrintable(path));
            return 1;
        }
    }
    QSaveFile out(args.at(0));
    if (!out.open(QIODevice::WriteOnly) || out.write(table(rows)) < 0 || !out.commit()) {
        std::fprintf(stderr, "kelro_tscatalog: cannot write %s\n", qPrintable(args.at(0)));
        return 1;
    }
    return 0;
}
