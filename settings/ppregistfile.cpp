#include "settings/ppregistfile.h"

#include "resources/interfacelanguage.h"
#include "settings/dialogids.h"
#include "settings/pagelayout.h"
#include "settings/registerfiletype.h"
#include "toolkit/dialogtemplate.h"
#include "toolkit/helpviewer.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

const DialogItem RegistItems[] = {
    {.Kind = CtlIcon, .Row = 0},
    {.Kind = CtlButton,
     .Id = Idc::RegistFile,
     .Text = QT_TRANSLATE_NOOP("CPPRegistFile", "kelro ファイルを関連付ける"),
     .Row = 0,
     .Column = 1},
    {.Kind = CtlStatic,
     .Text = QT_TRANSLATE_NOOP(
         "CPPRegistFile",
         "ファイルを関連付けると，問題集を ｴｸｽﾌﾟﾛｰﾗ から直接開くことができるようになります。"),
     .Row = 1,
     .ColumnSpan = 2,
     .Width = 180},
    // The language in a frame of its own, so that the association above keeps its places.
    {.Kind = CtlGroupBox,
     .Id = Idc::LanguageGroup,
     .Text = QT_TRANSLATE_NOOP("CPPRegistFile", "表示言語"),
     .Row = 2,
     .ColumnSpan = 2},
    {.Kind = CtlDropList, .Id = Idc::LanguageList, .Parent = Idc::LanguageGroup},
    {.Kind = CtlStatic,
     .Text = QT_TRANSLATE_NOOP("CPPRegistFile", "次に起動したときから使われます。"),
     .Row = 1,
     .Parent = Idc::LanguageGroup},
};
const DialogTemplate RegistPage{QT_TRANSLATE_NOOP("CPPRegistFile", "関連付け"), RegistItems,
                                "CPPRegistFile"};

} // namespace

CPPRegistFile::CPPRegistFile(QWidget *parent)
    : CPropertyPage(RegistPage, parent)
    , m_btnRegist(Control<QPushButton>(Idc::RegistFile))
{
    SetHasHelp(true);
    KeepControlsAtTop(this);
    for (QLabel *text : findChildren<QLabel *>()) {
        if (!text->text().isEmpty())
            text->setWordWrap(true);
    }
    // Failures are not reported: the association is a convenience.
    connect(m_btnRegist, &QPushButton::clicked, this, [] { RegisterFileType(); });
    if (auto *languages = Control<QComboBox>(Idc::LanguageList)) {
        languages->addItem(tr("システムに合わせる"), QString());
        for (const QString &language : ProgramLanguages())
            languages->addItem(LanguageName(language), language);
    }
}

void CPPRegistFile::DoDataExchange(CDataExchange &dx)
{
    auto *languages = Control<QComboBox>(Idc::LanguageList);
    if (!languages)
        return;
    if (dx.m_bSaveAndValidate)
        m_strLanguage = languages->currentData().toString();
    else
        languages->setCurrentIndex(std::max(0, languages->findData(m_strLanguage)));
}

void CPPRegistFile::OnHelp()
{
    OpenHelp(QStringLiteral("settings.html"), QStringLiteral("regist"), this);
}
