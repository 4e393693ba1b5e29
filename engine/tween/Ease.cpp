/*
 * Turns progress in time into progress of a value. evaluate() clamps its input and picks a formula
 * by the Ease value; small helpers supply the in and out shapes, while inOutOf() and flash() build
 * compound curves from a shape passed to them. enumTable() pairs each curve with its name. Nothing
 * here keeps state between calls, so a result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace engine {

// The unnamed parameter only selects this overload by its type.
EnumTable enumTable(Ease) {
    static const EnumEntry table[] = {
        {"Linear", Ease::Linear},           {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},         {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic},         {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic},   {"InQuart", Ease::InQuart},
        {"OutQuart", Ease::OutQuart},       {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint},         {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint},   {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
        {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce}, {"Flash", Ease::Flash},
        {"InFlash", Ease::InFlash},         {"OutFlash", Ease::OutFlash},
        {"InOutFlash", Ease::InOutFlash},
    };
    return table;
}

namespace {

constexpr float pi = std::numbers::pi_v<float>;
// How far the back curves overshoot: about 10 % past the end value.
constexpr float backOvershoot = 1.70158f;
// The count must be odd: even-numbered legs run towards the end, so the last one, index 2, arrives
// at 1.
constexpr int flashLegs = 3;

float inQuad(float t) {
    return t * t;
}
float outQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

// The in-out form made of any in curve: the first half runs it, the second half mirrors it.
template <class In>
float inOutOf(float t, In in) {
    // With inQuad, t = 0.25 gives 0.25 / 2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875. Both
    // halves meet at 0.5 as long as the shape reaches 1 at its end.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inOutQuad(float t) {
    return inOutOf(t, inQuad);
}

// The in and out forms of t to a power.
float inPower(float t, float n) {
    return std::pow(t, n);
}
float outPower(float t, float n) {
    // The in form turned round in both time and value: for n = 3, t = 0.5 gives 1 - 0.125 = 0.875.
    return 1 - std::pow(1 - t, n);
}

// Exponential curves are exactly 0 and 1 at the ends (2^-10 would leave a small step).
float inExpo(float t) {
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float outExpo(float t) {
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}
float inCirc(float t) {
    // A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2. Beyond 1 the root would be of a negative
    // number, so t must already be clamped.
    return 1 - std::sqrt(1 - t * t);
}
float outCirc(float t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}

float outBounce(float t) {
    // Four parabolas, each bounce a quarter as high as the one before.
    constexpr float n = 7.5625f, d = 2.75f;
    // Each arc is lowest at its centre, where it equals its floor, and touches 1 at both edges. At
    // t = 2 / d the first arc has u = 0.5 / d, which gives 0.25 + 0.75 = 1, so neighbouring pieces
    // join without a jump. The dips below 1 are 0.25, 0.0625 and 0.015625.
    const auto arc = [&](float centre, float floor) {
        const float u = t - centre / d;
        return n * u * u + floor;
    };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float elasticOut(float t) {
    // The ends are returned as they are because the formula does not land on 1: at t = 1 it gives
    // about 1.0005.
    if (t <= 0 || t >= 1) return t;
    // A sine around 1 that fades by half for every 0.1 of t and completes a swing every 0.3.
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
}

// One leg shape applied to every leg of a flash: legs alternate towards the end and back.
template <class Leg>
float flash(float t, Leg leg) {
    if (t >= 1) return 1;
    const float scaled = t * flashLegs;
    const int index = static_cast<int>(scaled);
    // At t = 0.5, scaled is 1.5: leg 1, halfway along. With inQuad the leg gives 0.25, and as odd
    // legs run back the result is 0.75.
    const float along = leg(scaled - static_cast<float>(index));
    return index % 2 == 0 ? along : 1 - along;
}

}  // namespace

float evaluate(Ease ease, float t) {
    // Needed by the circular curves, which would return NaN outside 0..1.
    t = clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return outQuad(t);
        case Ease::InOutQuad:
            return inOutQuad(t);
        case Ease::InCubic:
            return inPower(t, 3);
        case Ease::OutCubic:
            return outPower(t, 3);
        case Ease::InOutCubic:
            return inOutOf(t, [](float x) { return inPower(x, 3); });
        case Ease::InQuart:
            return inPower(t, 4);
        case Ease::OutQuart:
            return outPower(t, 4);
        case Ease::InOutQuart:
            return inOutOf(t, [](float x) { return inPower(x, 4); });
        case Ease::InQuint:
            return inPower(t, 5);
        case Ease::OutQuint:
            return outPower(t, 5);
        case Ease::InOutQuint:
            return inOutOf(t, [](float x) { return inPower(x, 5); });
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * pi)) / 2;
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return outExpo(t);
        case Ease::InOutExpo:
            return inOutOf(t, inExpo);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return outCirc(t);
        case Ease::InOutCirc:
            return inOutOf(t, inCirc);
        case Ease::InBack:
            // Below 0 until t is about 0.63: t = 0.5 gives roughly -0.088.
            return t * t * ((backOvershoot + 1) * t - backOvershoot);
        case Ease::OutBack: {
            const float u = t - 1;
            // The same curve mirrored, so it passes the end and comes back: t = 0.5 gives roughly
            // 1.088.
            return u * u * ((backOvershoot + 1) * u + backOvershoot) + 1;
        }
        case Ease::InOutBack: {
            // Each half is scaled down by two, which would halve the overshoot as well. The larger
            // factor, about 2.59, keeps it near 10 %.
            const float s = backOvershoot * 1.525f;
            if (t < 0.5f) return (4 * t * t * ((s + 1) * 2 * t - s)) / 2;
            // u runs from -1 to 0 over the second half. Both halves give 0.5 at t = 0.5, so the
            // curve is continuous there.
            const float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InElastic:
            // The in form is the out form reversed in time and value; the bounce curves below do
            // the same.
            return 1 - elasticOut(1 - t);
        case Ease::OutElastic:
            return elasticOut(t);
        case Ease::InOutElastic:
            return inOutOf(t, [](float x) { return 1 - elasticOut(1 - x); });
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOutOf(t, [](float x) { return 1 - outBounce(1 - x); });
        case Ease::Flash:
            return flash(t, [](float x) { return x; });
        case Ease::InFlash:
            return flash(t, inQuad);
        case Ease::OutFlash:
            return flash(t, outQuad);
        case Ease::InOutFlash:
            return flash(t, inOutQuad);
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer; it then
    // acts as linear.
    return t;
}

}  // namespace engine
