#pragma once

#include "toolkit/propertypage.h"

class QPushButton;

// Settings page "関連付け": associates collection files with the program for the current user,
// at once when its button is pressed; nothing is shown afterwards and Cancel undoes nothing.
// Below, the interface language, applied at the next start.
class CPPRegistFile : public CPropertyPage
{
    Q_OBJECT

public:
    enum
    {
        IDD = 109
    };

    explicit CPPRegistFile(QWidget *parent = nullptr);

    QPushButton *m_btnRegist; // "kelro ファイルを関連付ける" (1015)
    QString m_strLanguage;    // a language code, empty for the desktop's language

    void OnHelp() override;

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
