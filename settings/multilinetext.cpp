#include "settings/multilinetext.h"

#include "toolkit/cp932.h"

void DDX_MultiLineText(CDataExchange &dx, int id, std::string &cp932)
{
    QString text = fromCp932(cp932);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString before = text;
    DDX_Text(dx, id, text);
    if (dx.m_bSaveAndValidate && text != before && DDV_Cp932(dx, dx.Control(id), text))
        cp932 = toCp932(text.replace(u'\n', QStringLiteral("\r\n")));
}
