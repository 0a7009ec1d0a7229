#pragma once

#include "toolkit/menus.h"
#include "toolkit/modalhost.h"

#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// A modal host for tests that answers for the user. While it exists it is the current host; the
// host it replaced comes back when it is destroyed. Answers are used in the order they were
// given, one per interaction of their kind; an interaction with no answer left goes on to the
// host underneath. Everything asked is recorded, also what went on.
class CModalScript : public CModalHost
{
public:
    CModalScript();
    CModalScript(const CModalScript &) = delete;
    CModalScript &operator=(const CModalScript &) = delete;
    ~CModalScript() override;

    void AnswerMessageBox(int answer);
    void AnswerMessageBox(std::function<int(const CMessageBoxRequest &)> answer);
    // The dialog has been filled when the script sees it; the script may work its controls and
    // returns the button pressed last: IDOK, IDCANCEL, or 0 when it closed the dialog itself.
    void AnswerDialog(std::function<int(CDialog &)> script);
    void AnswerDialog(int button);
    void AnswerFileDialog(const QString &path); // empty: cancelled
    void AnswerColorDialog(std::optional<COLORREF> color);
    // The menu has its enabling applied when the script sees it; returns the command, 0 for none.
    void AnswerPopup(std::function<int(QMenu &)> script);
    void AnswerPopup(int id);
    // Qt's own dialogs: the script works the dialog and returns QDialog::Accepted or Rejected.
    void AnswerQtDialog(std::function<int(QDialog &)> script);

    const std::vector<CMessageBoxRequest> &MessageBoxes() const { return m_messageBoxes; }
    const std::vector<QString> &Dialogs() const { return m_dialogs; } // class names
    const std::vector<CFileDialogRequest> &FileDialogs() const { return m_fileDialogs; }
    const std::vector<CColorDialogRequest> &ColorDialogs() const { return m_colorDialogs; }
    const std::vector<std::vector<MenuItemState>> &Popups() const { return m_popups; }
    const std::vector<QUrl> &OpenedUrls() const { return m_urls; }        // recorded, never opened
    const std::vector<QString> &QtDialogs() const { return m_qtDialogs; } // class names

    // True when every answer given has been used.
    bool AllAnswered() const;

    int RunDialog(CDialog &dialog) override;
    int ShowMessageBox(const CMessageBoxRequest &request) override;
    QString ShowFileDialog(const CFileDialogRequest &request) override;
    std::optional<COLORREF> ShowColorDialog(const CColorDialogRequest &request) override;
    int TrackPopup(QMenu &menu, QPoint screenPos) override;
    void OpenUrl(const QUrl &url) override;
    void ShowHelp(const QUrl &page, QWidget *owner) override; // recorded with the URLs
    int RunQtDialog(QDialog &dialog) override;

    // Runs a dialog the way a user would, with `script` in the user's place; for hosts.
    static int ScriptDialog(CDialog &dialog, const std::function<int(CDialog &)> &script);

private:
    CModalHost *m_previous;
    std::deque<std::function<int(const CMessageBoxRequest &)>> m_messageBoxAnswers;
    std::deque<std::function<int(CDialog &)>> m_dialogAnswers;
    std::deque<QString> m_fileAnswers;
    std::deque<std::optional<COLORREF>> m_colorAnswers;
    std::deque<std::function<int(QMenu &)>> m_popupAnswers;
    std::vector<CMessageBoxRequest> m_messageBoxes;
    std::vector<QString> m_dialogs;
    std::vector<CFileDialogRequest> m_fileDialogs;
    std::vector<CColorDialogRequest> m_colorDialogs;
    std::vector<std::vector<MenuItemState>> m_popups;
    std::vector<QUrl> m_urls;
    std::deque<std::function<int(QDialog &)>> m_qtDialogAnswers;
    std::vector<QString> m_qtDialogs;
};
