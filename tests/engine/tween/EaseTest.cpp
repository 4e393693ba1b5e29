/*
 * Checks the easing curves, which map a time from 0 to 1 to a progress value. A table of
 * hand-worked samples pins individual curves, a loop over the enum's own table checks the end
 * points of each listed curve, and a scan checks that the elastic curves overshoot. Progress may
 * leave the 0 to 1 range between the ends, but times outside it are clamped first.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;

struct Sample {
    Ease ease;
    float t;
    float expected;
};

// Expected values worked out by hand from each curve's formula.
const Sample samples[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::OutBack, 0.8f, 1.0464506f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.6f, 0.2f},
    {Ease::OutCirc, 0.4f, 0.8f},
    {Ease::InOutCirc, 0.3f, 0.1f},
    {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::InOutElastic, 0.5f, 0.5f},
    {Ease::OutBounce, 1 / 2.75f, 1.0f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    // Flashes: three legs end, start, end.
    {Ease::Flash, 1 / 6.0f, 0.5f},
    {Ease::Flash, 1 / 3.0f, 1.0f},
    {Ease::Flash, 0.5f, 0.5f},
    {Ease::Flash, 2 / 3.0f, 0.0f},
    {Ease::InFlash, 1 / 6.0f, 0.25f},
    {Ease::InFlash, 0.5f, 0.75f},
    {Ease::OutFlash, 1 / 6.0f, 0.75f},
    {Ease::InOutFlash, 1 / 12.0f, 0.125f},
    // Out of range times are clamped.
    {Ease::OutBack, -1.0f, 0.0f},
    {Ease::InQuad, 2.0f, 1.0f},
};

TEST(EaseTest, CurvesHaveTheirValuesAtKnownTimes) {
    for (const Sample& s : samples) {
        SCOPED_TRACE(std::string(engine::enumName(s.ease)) + " at " + std::to_string(s.t));
        // The tolerance is needed because times such as 1 / 2.75 and the seven-digit expected
        // values are rounded.
        EXPECT_NEAR(engine::evaluate(s.ease, s.t), s.expected, 1e-4f);
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Reads the curves from the enum table, so a curve added there is checked here without
    // touching the test.
    for (const auto& entry : enumTable(Ease{})) {
        SCOPED_TRACE(entry.name);
        const auto ease = static_cast<Ease>(entry.value);
        EXPECT_NEAR(engine::evaluate(ease, 0), 0, 1e-5f);
        EXPECT_NEAR(engine::evaluate(ease, 1), 1, 1e-5f);
    }
}

TEST(EaseTest, ElasticCurvesSwingPastTheEnds) {
    float lowest = 0, highest = 0;
    // The ends are left out because they are pinned to 0 and 1; the swing shows only between them,
    // below 0 for the In curve and above 1 for the Out curve.
    for (int i = 1; i < 100; ++i) {
        lowest = std::min(lowest, engine::evaluate(Ease::InElastic, i / 100.0f));
        highest = std::max(highest, engine::evaluate(Ease::OutElastic, i / 100.0f));
    }
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.05f);
}

}  // namespace
