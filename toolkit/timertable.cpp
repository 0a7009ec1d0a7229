#include "toolkit/timertable.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace {
// The shortest interval the window system grants; shorter requests get this one.
constexpr int MinimumInterval = 10;
} // namespace

CTimerTable::CTimerTable(std::function<void(int id)> onTick)
    : m_onTick(std::move(onTick))
{}

CTimerTable::~CTimerTable() = default;

int CTimerTable::Set(int id, int interval)
{
    if (id == 0)
        return 0;
    auto &timer = m_timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { m_onTick(id); });
    }
    timer->start(std::max(interval, MinimumInterval));
    return id;
}

bool CTimerTable::Kill(int id)
{
    const auto found = m_timers.find(id);
    if (found == m_timers.end())
        return false;
    // The tick handler itself may kill its timer, so the timer object goes later.
    QTimer *timer = found->second.release();
    m_timers.erase(found);
    timer->stop();
    timer->disconnect();
    timer->deleteLater();
    return true;
}
