#include "toolkit/timeleft.h"

#include <algorithm>

std::optional<double> CTimeLeft::Update(int done, int total, double elapsed)
{
    if (done <= 0 || total <= 0)
        return Shown;
    const double measured = std::max(0.0, elapsed) / done * std::max(0, total - done);
    Shown = Shown ? std::min(*Shown, measured) : measured;
    return Shown;
}
