// The time left of work in steps: from the measured rate, never rising.

#include "toolkit/timeleft.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(TimeLeft, NothingToGoByBeforeTheFirstStep)
{
    CTimeLeft estimate;
    EXPECT_EQ(estimate.Update(0, 100, 2.0), std::nullopt);
    EXPECT_EQ(estimate.Update(0, 100, 5.0), std::nullopt);
}

TEST(TimeLeft, SteadyRateGivesTheStepsLeftAtThatRate)
{
    CTimeLeft estimate;
    EXPECT_DOUBLE_EQ(*estimate.Update(10, 100, 1.0), 9.0);
    EXPECT_DOUBLE_EQ(*estimate.Update(50, 100, 5.0), 5.0);
    EXPECT_DOUBLE_EQ(*estimate.Update(100, 100, 10.0), 0.0);
}

struct Sample
{
    int Done;
    double Elapsed;
    double Shown; // seconds left
};

// The quick boards of a run come first: at 15 of 100 after 1 s the rate promises 5.7 s, at 32
// after 3.4 s 7.2 s. The estimate waits at its lowest until the rate catches up.
TEST(TimeLeft, SlowingRateNeverRaisesTheEstimate)
{
    const Sample samples[] = {
        {15, 1.0, 85.0 / 15}, {32, 3.4, 85.0 / 15}, {50, 6.0, 85.0 / 15},
        {70, 10.5, 4.5},      {90, 13.5, 1.5},      {100, 15.0, 0.0},
    };
    CTimeLeft estimate;
    for (const Sample &sample : samples) {
        const std::optional<double> left = estimate.Update(sample.Done, 100, sample.Elapsed);
        ASSERT_TRUE(left);
        EXPECT_NEAR(*left, sample.Shown, 1e-9) << sample.Done << " done";
    }
}

} // namespace
