// The easing curves: their ends, a midpoint, and times outside 0..1.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tween/Ease.h"

namespace {

using tween::Ease;

// One sample of a curve: the ease, the time put in and the value that should come out.
struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndBendAsDefined) {
    const Point points[] = {
        {Ease::Linear, 0.0f, 0.0f},
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Linear, 1.0f, 1.0f},
        {Ease::OutQuint, 0.0f, 0.0f},
        {Ease::OutQuint, 0.5f, 0.96875f},        // 1 - 0.5^5
        {Ease::OutQuint, 0.25f, 0.7626953125f},  // 1 - 0.75^5
        {Ease::OutQuint, 1.0f, 1.0f},
    };
    for (const Point& p : points) {
        // Allows a few units of float rounding, since the curve multiplies its way to the result.
        // The message names the ease and time of a failing row.
        EXPECT_FLOAT_EQ(tween::Evaluate(p.ease, p.t), p.expected)
            << "ease " << static_cast<int>(p.ease) << " at " << p.t;
    }
}

TEST(EaseTest, TimesOutsideTheTweenAreHeldAtItsEnds) {
    // NaN compares false with everything, so a clamp made of plain comparisons can let it through.
    // It has to come out as exactly 0, like a time before the start.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Ease ease : {Ease::Linear, Ease::OutQuint}) {
        EXPECT_EQ(tween::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(tween::Evaluate(ease, 1.5f), 1.0f);
        EXPECT_EQ(tween::Evaluate(ease, nan), 0.0f);
        EXPECT_EQ(tween::Evaluate(ease, std::numeric_limits<float>::infinity()), 1.0f);
    }
}

}  // namespace
