#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace engine {

EnumTable enumTable(Ease) {
    static const EnumEntry table[] = {
        {"Linear", 0},      {"InQuad", 1},    {"OutQuad", 2},     {"InOutQuad", 3},  {"InCubic", 4},
        {"OutCubic", 5},    {"InOutCubic", 6}, {"InSine", 7},      {"OutSine", 8},    {"InOutSine", 9},
        {"InBack", 10},     {"OutBack", 11},  {"InOutBack", 12},  {"InElastic", 13}, {"OutElastic", 14},
        {"OutBounce", 15},  {"Flash", 16},    {"InFlash", 17},    {"OutFlash", 18},  {"InOutFlash", 19},
    };
    return table;
}

namespace {

constexpr float pi = std::numbers::pi_v<float>;
// How far the back curves overshoot: about 10 % past the end value.
constexpr float backOvershoot = 1.70158f;
constexpr int flashLegs = 3;

float inQuad(float t) { return t * t; }
float outQuad(float t) { return 1 - (1 - t) * (1 - t); }
float inOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

float outBounce(float t) {
    // Four parabolas, each bounce a quarter as high as the one before.
    constexpr float n = 7.5625f, d = 2.75f;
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
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
}

// One leg shape applied to every leg of a flash: legs alternate towards the end and back.
template <class Leg>
float flash(float t, Leg leg) {
    if (t >= 1) return 1;
    const float scaled = t * flashLegs;
    const int index = static_cast<int>(scaled);
    const float along = leg(scaled - static_cast<float>(index));
    return index % 2 == 0 ? along : 1 - along;
}

}  // namespace

float evaluate(Ease ease, float t) {
    t = clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return inQuad(t);
        case Ease::OutQuad: return outQuad(t);
        case Ease::InOutQuad: return inOutQuad(t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3.0f) / 2;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
        case Ease::InBack: return t * t * ((backOvershoot + 1) * t - backOvershoot);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((backOvershoot + 1) * u + backOvershoot) + 1;
        }
        case Ease::InOutBack: {
            const float s = backOvershoot * 1.525f;
            if (t < 0.5f) return (4 * t * t * ((s + 1) * 2 * t - s)) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InElastic: return 1 - elasticOut(1 - t);
        case Ease::OutElastic: return elasticOut(t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::Flash: return flash(t, [](float x) { return x; });
        case Ease::InFlash: return flash(t, inQuad);
        case Ease::OutFlash: return flash(t, outQuad);
        case Ease::InOutFlash: return flash(t, inOutQuad);
    }
    return t;
}

}  // namespace engine
