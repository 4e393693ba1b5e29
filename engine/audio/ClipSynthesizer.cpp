#include "engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

template <class Wave>
AudioClip render(std::string_view name, double seconds, Wave wave) {
    AudioClip clip;
    clip.name = std::string(name);
    clip.sampleRate = kRate;
    const auto count = static_cast<std::size_t>(std::lround(seconds * kRate));
    clip.samples.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double v = std::clamp(wave(double(i) / kRate), -1.0, 1.0);
        clip.samples.push_back(static_cast<std::int16_t>(std::lround(v * 32767)));
    }
    return clip;
}

// Rises over `attack` s and fades over the last `release` s of `length`, so a note never clicks.
double envelope(double t, double length, double attack, double release) {
    if (t < attack) return t / attack;
    if (t > length - release) return std::max(0.0, (length - t) / release);
    return 1;
}

// A few harmonics of a sawtooth: reedy, like an air horn.
double reed(double hz, double t) {
    double v = 0;
    for (int k = 1; k <= 5; ++k) v += std::sin(kTau * hz * k * t) / k;
    return v;
}

AudioClip horn() {
    // Whole numbers of cycles in exactly one second: the loop has no seam.
    return render("horn", 1.0, [](double t) { return 0.2 * (reed(277, t) + reed(349, t) + reed(415, t)); });
}

AudioClip brake() {
    return render("brake", 1.2, [](double t) {
        // A squeal that wavers: 2.6 kHz swept by ±60 Hz six times a second.
        const double wobble = 10 * std::sin(kTau * 6 * t);
        const double squeal =
            std::sin(kTau * 2600 * t + wobble) + 0.3 * std::sin(kTau * 3900 * t + 1.5 * wobble);
        return 0.45 * squeal * envelope(t, 1.2, 0.05, 0.35);
    });
}

AudioClip click() {
    return render("click", 0.03,
                  [](double t) { return 0.8 * std::sin(kTau * 1800 * t) * std::exp(-t / 0.006); });
}

AudioClip coin() {
    return render("coin", 0.4, [](double t) {
        // B5 then E6, each struck and decaying.
        const bool second = t >= 0.08;
        const double hz = second ? 1319 : 988;
        const double since = second ? t - 0.08 : t;
        const double tone = std::sin(kTau * hz * t) + std::sin(kTau * hz * 3 * t) / 3;
        return 0.5 * tone * std::exp(-since / (second ? 0.1 : 0.03)) * envelope(t, 0.4, 0.002, 0.05);
    });
}

AudioClip music() {
    // Four chords of one second, each a rising arpeggio of quarter-second notes over a held bass.
    static constexpr double chords[4][4] = {{261.63, 329.63, 392.00, 523.25},
                                            {220.00, 261.63, 329.63, 440.00},
                                            {174.61, 220.00, 261.63, 349.23},
                                            {196.00, 246.94, 293.66, 392.00}};
    return render("music", 4.0, [](double t) {
        const int chord = std::min(3, int(t));
        const double inChord = t - chord;
        const int note = std::min(3, int(inChord * 4));
        const double inNote = inChord - note * 0.25;
        const double hz = chords[chord][note];
        const double lead = (std::sin(kTau * hz * t) + 0.25 * std::sin(kTau * 2 * hz * t)) *
                            std::exp(-inNote / 0.12) * envelope(inNote, 0.25, 0.005, 0.02);
        const double bass = std::sin(kTau * chords[chord][0] / 2 * t) * envelope(inChord, 1.0, 0.02, 0.05);
        return 0.35 * lead + 0.25 * bass;
    });
}

}  // namespace

const std::vector<std::string>& synthesizedClipNames() {
    static const std::vector<std::string> names{"horn", "brake", "click", "coin", "music"};
    return names;
}

std::optional<AudioClip> synthesizeClip(std::string_view name) {
    if (name == "horn") return horn();
    if (name == "brake") return brake();
    if (name == "click") return click();
    if (name == "coin") return coin();
    if (name == "music") return music();
    return std::nullopt;
}

}  // namespace engine
