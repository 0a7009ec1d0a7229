#pragma once

#include <optional>

// The time left of work done in steps, from the rate measured so far: the time the steps done
// have taken, for each step still to do. Steps may come faster at first than later on (the quick
// ones finish first); the estimate never rises, so it waits where it is until the rate has
// caught up with it instead of telling the user that the work moves away.
class CTimeLeft
{
public:
    // Seconds left after `done` of `total` steps in `elapsed` seconds; nothing before the first
    // step is done, when there is no rate to go by.
    std::optional<double> Update(int done, int total, double elapsed);

private:
    std::optional<double> Shown;
};
