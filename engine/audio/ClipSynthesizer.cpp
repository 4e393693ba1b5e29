#include "engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <optional>

namespace engine {

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

// One cycle of a sine read with linear interpolation: many times cheaper than std::sin per sample,
// and off by less than a millionth, far below the step of a 16-bit sample.
class SineTable {
public:
    SineTable() {
        for (int i = 0; i <= kSize; ++i) values_[i] = std::sin(kTau * i / kSize);
    }
    // The sine of `cycles` whole turns.
    double operator()(double cycles) const {
        const double x = (cycles - std::floor(cycles)) * kSize;
        const int i = std::min(int(x), kSize - 1);
        return values_[i] + (values_[i + 1] - values_[i]) * (x - i);
    }

private:
    static constexpr int kSize = 4096;
    std::array<double, kSize + 1> values_{};
};

double sine(double cycles) {
    static const SineTable table;
    return table(cycles);
}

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
    for (int k = 1; k <= 5; ++k) v += sine(hz * k * t) / k;
    return v;
}

AudioClip horn() {
    // Whole numbers of cycles in exactly one second: the loop has no seam.
    return render("horn", 1.0, [](double t) { return 0.2 * (reed(277, t) + reed(349, t) + reed(415, t)); });
}

AudioClip brake() {
    return render("brake", 1.2, [](double t) {
        // A squeal that wavers: 2.6 kHz swept by ±60 Hz six times a second.
        const double wobble = 10 / kTau * sine(6 * t);  // in cycles
        const double squeal = sine(2600 * t + wobble) + 0.3 * sine(3900 * t + 1.5 * wobble);
        return 0.45 * squeal * envelope(t, 1.2, 0.05, 0.35);
    });
}

AudioClip click() {
    return render("click", 0.03, [](double t) { return 0.8 * sine(1800 * t) * std::exp(-t / 0.006); });
}

AudioClip coin() {
    return render("coin", 0.4, [](double t) {
        // B5 then E6, each struck and decaying.
        const bool second = t >= 0.08;
        const double hz = second ? 1319 : 988;
        const double since = second ? t - 0.08 : t;
        const double tone = sine(hz * t) + sine(hz * 3 * t) / 3;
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
        const double lead = (sine(hz * t) + 0.25 * sine(2 * hz * t)) * std::exp(-inNote / 0.12) *
                            envelope(inNote, 0.25, 0.005, 0.02);
        const double bass = sine(chords[chord][0] / 2 * t) * envelope(inChord, 1.0, 0.02, 0.05);
        return 0.35 * lead + 0.25 * bass;
    });
}

// A crossing barrier's motor: a low hum that swells and dies away as the arm swings.
AudioClip barrier() {
    return render("barrier", 0.8, [](double t) {
        const double hum = sine(110 * t) + 0.5 * sine(220 * t) + 0.25 * sine(330 * t);
        return 0.3 * hum * envelope(t, 0.8, 0.15, 0.4);
    });
}

// A crash: a burst of noise from a fixed-seed generator, falling away, over a low thud.
AudioClip crash() {
    return render("crash", 1.0, [state = std::uint32_t(2463534242u)](double t) mutable {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double noise = double(state) / 4294967295.0 * 2 - 1;
        const double thud = sine(55 * t) * std::exp(-t / 0.15);
        return (0.7 * noise * std::exp(-t / 0.25) + 0.6 * thud) * envelope(t, 1.0, 0.002, 0.2);
    });
}

}  // namespace

const std::vector<std::string>& synthesizedClipNames() {
    static const std::vector<std::string> names{"horn",  "brake",   "click", "coin",
                                                "music", "barrier", "crash"};
    return names;
}

namespace {
std::optional<AudioClip> make(std::string_view name) {
    if (name == "horn") return horn();
    if (name == "brake") return brake();
    if (name == "click") return click();
    if (name == "coin") return coin();
    if (name == "music") return music();
    if (name == "barrier") return barrier();
    if (name == "crash") return crash();
    return std::nullopt;
}
}  // namespace

std::shared_ptr<const AudioClip> synthesizeClip(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto clip = make(name);
    if (!clip) return nullptr;
    return made.emplace(std::string(name), std::make_shared<const AudioClip>(std::move(*clip))).first->second;
}

}  // namespace engine
