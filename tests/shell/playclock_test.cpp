// The time-trial clock on its own, on seconds the test hands it: start, elapsed time, pause and
// resume, the ticks away from the window and the help taken.

#include "shell/playclock.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t Start = 1000000000;
// Any number but 0 would do: 0 is the id of a timer that was refused, and also what Stop returns
// when there is none to give back.
constexpr int Timer = 6789;

// The clock asks for the time through the lambda, so adding to Now is all it takes to let seconds
// pass.
class PlayClockTest : public testing::Test
{
protected:
    std::int64_t Now = Start;
    CPlayClock Clock{[this] { return Now; }};
};

// A refused start leaves the start at 0. After a granted one, Stop hands back the timer id for the
// caller to release, and a second Stop returns 0, so the same timer is not released twice.
TEST_F(PlayClockTest, RunsOnlyOnATimerTheSystemGranted)
{
    Clock.Start(0);
    EXPECT_FALSE(Clock.IsRunning());
    EXPECT_EQ(Clock.GetStart(), 0);
    EXPECT_FALSE(Clock.Pause()) << "nothing to pause";

    Now += 5;
    Clock.Start(Timer);
    EXPECT_TRUE(Clock.IsRunning());
    EXPECT_EQ(Clock.GetStart(), Start + 5);
    EXPECT_EQ(Clock.Stop(), Timer);
    EXPECT_FALSE(Clock.IsRunning());
    EXPECT_EQ(Clock.GetStart(), Start + 5) << "the start stays for the record";
    EXPECT_EQ(Clock.Stop(), 0) << "a stopped clock has no timer to give back";
}

// The paused seconds are not the player's: the clock stands still and goes on from there.
TEST_F(PlayClockTest, APauseLeavesItsTimeOut)
{
    Clock.Start(Timer);
    Now += 10;
    EXPECT_EQ(Clock.Elapsed(), 10);
    ASSERT_TRUE(Clock.Pause());
    EXPECT_FALSE(Clock.Pause()) << "already paused";
    Now += 300;
    EXPECT_EQ(Clock.Elapsed(), 10);
    ASSERT_TRUE(Clock.Resume());
    EXPECT_FALSE(Clock.Resume()) << "already running";
    EXPECT_EQ(Clock.Elapsed(), 10);
    Now += 5;
    EXPECT_EQ(Clock.Elapsed(), 15);
    // Resuming moves the start forward by the length of the pause. Now is Start + 315 and the
    // start is Start + 300, which leaves the 15 seconds played.
    EXPECT_EQ(Clock.GetStart(), Start + 300);
}

// Stopping a paused clock still gives the timer back and drops the pause, so there is nothing left
// to resume.
TEST_F(PlayClockTest, StoppingEndsThePause)
{
    Clock.Start(Timer);
    Clock.Pause();
    EXPECT_EQ(Clock.Stop(), Timer);
    EXPECT_FALSE(Clock.IsPaused());
    EXPECT_FALSE(Clock.Resume());
}

// Four ticks in a row away ask for the pause once; coming back forgives the stay.
TEST_F(PlayClockTest, StayingAwayAsksForThePauseOnceAtTheFourthTick)
{
    Clock.Start(Timer);
    Clock.SetAway(true);
    for (int tick = 1; tick < CPlayClock::AwayTicksBeforePause; ++tick)
        EXPECT_FALSE(Clock.Tick()) << tick;
    EXPECT_TRUE(Clock.Tick());
    EXPECT_FALSE(Clock.Tick()) << "asked once";

    Clock.SetAway(false);
    // Twice as many ticks as needed to ask, so a clock that still thought itself away would be
    // caught.
    for (int tick = 0; tick < 2 * CPlayClock::AwayTicksBeforePause; ++tick)
        EXPECT_FALSE(Clock.Tick()) << "back in the window";

    Clock.SetAway(true);
    // One tick away, then back and away again. If it still counted, the third tick in the loop
    // below would be the fourth and ask too early.
    EXPECT_FALSE(Clock.Tick());
    Clock.SetAway(false);
    Clock.SetAway(true);
    for (int tick = 1; tick < CPlayClock::AwayTicksBeforePause; ++tick)
        EXPECT_FALSE(Clock.Tick()) << "a glance counts anew " << tick;
    EXPECT_TRUE(Clock.Tick());
}

TEST_F(PlayClockTest, AStoppedOrPausedClockCountsNoTicksAway)
{
    struct Case
    {
        const char *Name;
        bool Start;
        bool Pause;
    };
    // Each case gets a clock of its own, so nothing carries over. Both are told that the player is
    // away and then get twice the ticks that would make a running clock ask.
    for (const Case c : {Case{"stopped", false, false}, Case{"paused", true, true}}) {
        CPlayClock clock([this] { return Now; });
        if (c.Start)
            clock.Start(Timer);
        if (c.Pause)
            clock.Pause();
        clock.SetAway(true);
        for (int tick = 0; tick < 2 * CPlayClock::AwayTicksBeforePause; ++tick)
            EXPECT_FALSE(clock.Tick()) << c.Name;
    }
}

// Help taken before the clock starts counts too: neither Start nor Stop clears the mark, but
// NewAttempt does.
TEST_F(PlayClockTest, HelpIsRememberedForTheAttemptOnly)
{
    EXPECT_FALSE(Clock.WasAssisted());
    Clock.MarkAssisted();
    Clock.Start(Timer);
    Clock.Stop();
    EXPECT_TRUE(Clock.WasAssisted()) << "the clock stopping is no new attempt";
    Clock.NewAttempt();
    EXPECT_FALSE(Clock.WasAssisted());
}

} // namespace
