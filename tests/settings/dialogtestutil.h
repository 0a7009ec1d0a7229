#pragma once

#include "collection/kelroarc.h"
#include "toolkit/messageevent.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

// Types text as the keyboard (or an input method) delivers it, one character at a time.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// A stand-in for the main window: it records the messages posted to it.
class MessageSink : public QWidget
{
public:
    std::vector<int> messages;

    // Delivers what has been posted so far and hands it over.
    std::vector<int> Take()
    {
        QCoreApplication::sendPostedEvents(this);
        std::vector<int> taken;
        taken.swap(messages);
        return taken;
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == CMessageEvent::EventType()) {
            messages.push_back(static_cast<CMessageEvent *>(event)->Message());
            return true;
        }
        return QWidget::event(event);
    }
};

// Local time in a fixed zone for the length of a test.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char *zone)
    {
        if (const char *old = std::getenv("TZ"))
            m_old = old, m_had = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_old;
    bool m_had = false;
};

// 1997/12/30 12:05 UTC, 21:05 in Japan.
inline constexpr std::uint32_t SampleDate = 883483500;

inline CKelro *appendEntry(CKelroArc &arc, const std::string &comment,
                           const std::string &solver = {}, std::uint32_t date = 0,
                           std::uint32_t time = CKelroInfo::NoTime)
{
    std::unique_ptr<CKelro> entry = CKelro::Create();
    CKelroInfo *info = entry->GetInfo();
    info->Comment = comment;
    info->Solver = solver;
    info->SolvedDate = date;
    info->SolvingTime = time;
    return arc.Append(std::move(entry));
}

// The comments of the collection from first to last, joined by "|".
inline std::string commentsOf(const CKelroArc &arc)
{
    std::string order;
    for (const CKelro *entry = arc.GetFirst(); entry; entry = entry->GetNext()) {
        if (entry != arc.GetFirst())
            order += '|';
        order += entry->GetInfo()->Comment;
    }
    return order;
}
