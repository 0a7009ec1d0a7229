#include "toolkit/modalscript.h"

#include "toolkit/dialog.h"

#include <QDialog>
#include <QMenu>

#include <utility>

namespace {

template<class Answer>
bool takeFront(std::deque<Answer> &answers, Answer &answer)
{
    if (answers.empty())
        return false;
    answer = std::move(answers.front());
    answers.pop_front();
    return true;
}

} // namespace

CModalScript::CModalScript()
    : m_previous(CModalHost::Install(this))
{}

CModalScript::~CModalScript()
{
    CModalHost::Install(m_previous);
}

void CModalScript::AnswerMessageBox(int answer)
{
    AnswerMessageBox([answer](const CMessageBoxRequest &) { return answer; });
}

void CModalScript::AnswerMessageBox(std::function<int(const CMessageBoxRequest &)> answer)
{
    m_messageBoxAnswers.push_back(std::move(answer));
}

void CModalScript::AnswerDialog(std::function<int(CDialog &)> script)
{
    m_dialogAnswers.push_back(std::move(script));
}

void CModalScript::AnswerDialog(int button)
{
    AnswerDialog([button](CDialog &) { return button; });
}

void CModalScript::AnswerFileDialog(const QString &path)
{
    m_fileAnswers.push_back(path);
}

void CModalScript::AnswerColorDialog(std::optional<COLORREF> color)
{
    m_colorAnswers.push_back(color);
}

void CModalScript::AnswerPopup(std::function<int(QMenu &)> script)
{
    m_popupAnswers.push_back(std::move(script));
}

void CModalScript::AnswerPopup(int id)
{
    AnswerPopup([id](QMenu &) { return id; });
}

bool CModalScript::AllAnswered() const
{
    return m_messageBoxAnswers.empty() && m_dialogAnswers.empty() && m_fileAnswers.empty() &&
           m_colorAnswers.empty() && m_popupAnswers.empty() && m_qtDialogAnswers.empty();
}

int CModalScript::ScriptDialog(CDialog &dialog, const std::function<int(CDialog &)> &script)
{
    // Shown and modal like a real run, so that focus, visibility and the blocked accelerators of
    // the windows behind it are what a user would meet.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.InitModal();
    if (dialog.IsEnded())
        return dialog.ModalResult();
    dialog.show();
    const int button = script(dialog);
    if (!dialog.IsEnded()) {
        if (button == IDOK)
            dialog.PressOK();
        else if (button == IDCANCEL)
            dialog.PressCancel();
    }
    // A dialog that refused to close, or a script that neither pressed nor closed it, ends as
    // if the user had given up.
    if (!dialog.IsEnded())
        dialog.EndDialog(IDCANCEL);
    return dialog.ModalResult();
}

int CModalScript::RunDialog(CDialog &dialog)
{
    m_dialogs.push_back(QString::fromUtf8(dialog.metaObject()->className()));
    std::function<int(CDialog &)> script;
    if (!takeFront(m_dialogAnswers, script))
        return m_previous ? m_previous->RunDialog(dialog) : CModalHost::RunDialog(dialog);
    return ScriptDialog(dialog, script);
}

int CModalScript::ShowMessageBox(const CMessageBoxRequest &request)
{
    m_messageBoxes.push_back(request);
    std::function<int(const CMessageBoxRequest &)> answer;
    if (!takeFront(m_messageBoxAnswers, answer))
        return m_previous ? m_previous->ShowMessageBox(request)
                          : CModalHost::ShowMessageBox(request);
    return answer(request);
}

QString CModalScript::ShowFileDialog(const CFileDialogRequest &request)
{
    m_fileDialogs.push_back(request);
    QString path;
    if (!takeFront(m_fileAnswers, path))
        return m_previous ? m_previous->ShowFileDialog(request)
                          : CModalHost::ShowFileDialog(request);
    return path;
}

void CModalScript::AnswerQtDialog(std::function<int(QDialog &)> script)
{
    m_qtDialogAnswers.push_back(std::move(script));
}

int CModalScript::RunQtDialog(QDialog &dialog)
{
    m_qtDialogs.push_back(QString::fromLatin1(dialog.metaObject()->className()));
    std::function<int(QDialog &)> script;
    if (!takeFront(m_qtDialogAnswers, script))
        return m_previous ? m_previous->RunQtDialog(dialog) : CModalHost::RunQtDialog(dialog);
    return script(dialog);
}

std::optional<COLORREF> CModalScript::ShowColorDialog(const CColorDialogRequest &request)
{
    m_colorDialogs.push_back(request);
    std::optional<COLORREF> color;
    if (!takeFront(m_colorAnswers, color))
        return m_previous ? m_previous->ShowColorDialog(request)
                          : CModalHost::ShowColorDialog(request);
    return color;
}

int CModalScript::TrackPopup(QMenu &menu, QPoint screenPos)
{
    m_popups.push_back(MenuItems(menu));
    std::function<int(QMenu &)> script;
    if (!takeFront(m_popupAnswers, script))
        return m_previous ? m_previous->TrackPopup(menu, screenPos)
                          : CModalHost::TrackPopup(menu, screenPos);
    return script(menu);
}

void CModalScript::OpenUrl(const QUrl &url)
{
    m_urls.push_back(url);
}

void CModalScript::ShowHelp(const QUrl &page, QWidget *)
{
    m_urls.push_back(page);
}
