/*
 * Turns the argument list into an Options value or one error message, and builds the help text.
 * parseCommandLine walks the arguments once from left to right and stops at the first bad one;
 * rules that join two options are tested after the walk, so the order of options on the line does
 * not matter to them. The value of --set goes through parseStoredValue, which first judges how the
 * text is spelled and only then converts it. Whether a named file, scene or level exists is not
 * tested here.
 */
#include "app/CommandLine.h"

#include "engine/compat/Charconv.h"

#include "app/Modules.h"

namespace app {

// The raw string is closed and reopened around botScenes() and levelScenes(), so the scene lists
// come from the registries and not from fixed text. A closing parenthesis followed directly by a
// double quote ends a raw string, so that pair must not appear in the help text itself; after the
// bot list the literal reopens with the parenthesis that closes "(bots for".
std::string usage() {
    return R"(usage: trackside [options]

Runs Trackside on the first scene of the build order, in a window when there is a display (F1
lists the keys). A headless run goes at a fixed 60 frames per second and ends with one summary
line: the scene, the frames run, and the outcome (the bot's result, the awaited line) or
"no outcome".

  --headless            run without a window at a fixed 60 frames per second
  --scene NAME          start on this scene instead of the first of the build order
  --frames N            stop after N frames (headless)
  --until EVENT         stop when the game logs the line EVENT; exit 1 if the run ends without it
  --seed N              seed of the random generator (default 1); the same seed replays the same run
  --data-dir DIR        where stored progress and settings live
                        (default $XDG_DATA_HOME/trackside or ~/.local/share/trackside)
  --set KEY=VALUE       store a value before the first scene: an integer literal is stored as an
                        integer, a number with a point or an exponent (0.5, 1.5e3, 2E-4) as a
                        float, anything else as a string; a number too large or too small for
                        its type is refused (exit 2)
  --get KEY             print the stored value of KEY and its type, then exit; creates nothing
  --script FILE         feed timed input from FILE (see docs/input-scripts.md)
  --record FILE         write this session's input to FILE
  --replay FILE         replay input recorded with --record
  --autoplay            let a bot play: from start-up through the menu into a career level
                        and that level (bots for )" +
           botScenes() + R"()
  --level N             start the scene on level N of its mode: the stored "level" (0..8) for
                        PuzzleGameplay, "SelectedLevel" for GamePlay, and the level played for
                        )" +
           levelScenes() + R"(
  --screenshot FILE     run without a window and write the last frame (see --frames, default 1)
                        to FILE as a PNG, drawn offscreen; needs no display
  --size WxH            the screenshot's size in pixels (default 1280x720, 720x1280 for portrait scenes)
  --offline             the device reports no internet connection
  --memory MB           the device's memory size in megabytes (default: the machine's in the
                        window, 4096 headless, so a run's log is the same on every machine)
  --ad-fill yes|no|empty  what a rewarded video load finds: a video, none (an error), or neither
  --ad-latency SECONDS  how long a rewarded video takes to load
  --video watched|closed-early
                        what a run without a player does with a rewarded video
  --consent-required yes|no
                        whether the player's region asks for advertising consent
  --analytics yes|no    whether the analytics SDK is available
                        (the SDKs otherwise behave as config/app.json says under "sdks"; in the
                        window the player answers videos and the consent form, unless a bot or
                        a script plays)
  --content DIR         read content from DIR instead of the game's own content folder
  --check-content       check every scene and template, print what is wrong, exit 2 if anything is
  --help                show this text

When the settings store cannot be opened the game still runs, on settings kept in memory, and
says that progress will not be saved.

Exit status: 0 the run ended normally; 1 it could not start, the bot lost or reached no outcome,
the --until line never came, or --set/--get could not store or read a value; 2 bad arguments or
input; 3 the run ended normally but its progress could not be saved.
)";
}

namespace {

// How a text is spelled, not whether its value fits a type: 99999999999 is still an Integer here
// and is refused later by parseNumber.
enum class NumberShape { Integer, Decimal, Other };

// Only digits with an optional point and exponent count as numbers: from_chars alone would also
// take "inf" and "nan", which are names and text here.
NumberShape shapeOf(std::string_view text) {
    // Skips one leading sign. A text that is only a sign then has no digits and ends up as Other.
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    int digits = 0;
    bool point = false;
    // Reads the part before an exponent. A second point or any other character makes the whole
    // text Other, so "1.2.3" stays a string.
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return NumberShape::Other;
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, while "", "-", "." and
    // "e5" do not.
    if (digits == 0) return NumberShape::Other;
    if (i == text.size()) return point ? NumberShape::Decimal : NumberShape::Integer;
    // An exponent: "e" or "E", an optional sign, then digits only.
    if (++i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // The exponent mark needs at least one digit after it: "1e" and "1e+" are text.
    if (i == text.size()) return NumberShape::Other;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return NumberShape::Other;
    // An exponent makes a number a Decimal even without a point, so "1e3" is stored as the float
    // 1000 and not as an integer.
    return NumberShape::Decimal;
}

// Needs a text that shapeOf has classed as a number: it reads text[0] without testing for an empty
// text. Since the spelling is already known to be good, a failed conversion is reported as a value
// out of range.
template <class T>
StoredValueText parseNumber(std::string_view text, const char* type, const char* range) {
    // from_chars takes a minus sign but no plus.
    const std::string_view digits = text[0] == '+' ? text.substr(1) : text;
    T value{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc() && end == digits.data() + digits.size()) return {value, {}};
    return {{}, std::string("the number does not fit a stored ") + type + " (" + range + ")"};
}

}  // namespace

// Picks the type from the spelling and passes a range error on to the caller. "12" gives the int
// 12, "0.5" a float, "abc" and the empty text a string; 99999999999 gives an error and is not kept
// as text.
StoredValueText parseStoredValue(std::string_view text) {
    switch (shapeOf(text)) {
        case NumberShape::Integer:
            return parseNumber<int>(text, "int", "-2147483648 to 2147483647");
        case NumberShape::Decimal:
            return parseNumber<float>(text, "float", "0, or a size from about 1.4e-45 to 3.4e38");
        case NumberShape::Other:
            break;
    }
    return {std::string(text), {}};
}

namespace {
// Succeeds only when the whole text is one integer: "12a" stops before the end, and "+5" fails
// because from_chars takes no plus. The out value may already be changed when this returns false
// (12 for "12a"), so use it only after true.
bool parseInteger(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

// One of two words: yes/no, watched/closed-early.
bool parseChoice(const std::string& text, const char* yes, const char* no, std::optional<bool>& out) {
    // Leaves out as it was when the word is neither of the two, so an unset option stays unset.
    if (text != yes && text != no) return false;
    out = text == yes;
    return true;
}

// "1280x720": both sides from 16 to 8192 pixels.
bool parseSize(const std::string& text, std::pair<int, int>& out) {
    // Splits at the first x. In "1280x720x2" the second part is "720x2", which parseInteger
    // refuses; "x720" fails on its empty width.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    long long width = 0, height = 0;
    if (!parseInteger(text.substr(0, x), width) || !parseInteger(text.substr(x + 1), height)) return false;
    // These bounds also make the casts to int below lossless.
    if (width < 16 || height < 16 || width > 8192 || height > 8192) return false;
    out = {static_cast<int>(width), static_cast<int>(height)};
    return true;
}

}  // namespace

// Expects the arguments without the program's name, since args[0] is already read as an option.
// When an error is set, the options hold only what was read before it, so test the error first. A
// repeated option overwrites its earlier value, except --set, which adds another entry.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the option by moving i forward, so the loop does not read it
        // again as an option. A missing or empty argument is refused; any other text is accepted,
        // even one that starts with dashes.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            out = args[++i];
            return true;
        };
        // Stays empty when an option has no value, and the messages below then end in got "".
        std::string v;
        if (arg == "--help" || arg == "-h")
            o.help = true;
        else if (arg == "--headless")
            o.headless = true;
        else if (arg == "--check-content")
            o.checkContent = true;
        else if (arg == "--autoplay")
            o.autoplay = true;
        else if (arg == "--offline")
            o.offline = true;
        else if (arg == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a scene name");
        } else if (arg == "--until") {
            if (!value(o.until)) return fail("--until needs an event");
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return fail("--data-dir needs a directory");
        } else if (arg == "--content") {
            if (!value(o.contentDir)) return fail("--content needs a directory");
        } else if (arg == "--get") {
            if (!value(o.get)) return fail("--get needs a key");
        } else if (arg == "--script") {
            if (!value(o.script)) return fail("--script needs a file");
        } else if (arg == "--record") {
            if (!value(o.record)) return fail("--record needs a file");
        } else if (arg == "--replay") {
            if (!value(o.replay)) return fail("--replay needs a file");
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return fail("--screenshot needs a file");
        } else if (arg == "--size") {
            std::pair<int, int> size;
            // The order of the two tests matters: value() fills v, which parseSize then reads and
            // the message quotes.
            if (!value(v) || !parseSize(v, size))
                return fail("--size needs WIDTHxHEIGHT, each 16 to 8192 pixels, got \"" + v + "\"");
            o.screenshotSize = size;
        } else if (arg == "--frames") {
            long long n = 0;
            if (!value(v) || !parseInteger(v, n) || n <= 0)
                return fail("--frames needs a whole number above 0, got \"" + v + "\"");
            o.frames = n;
        } else if (arg == "--level") {
            long long n = 0;
            // Only the lower bound is known here. The upper one depends on the first scene and is
            // tested by levelProblem().
            if (!value(v) || !parseInteger(v, n) || n < 0)
                return fail("--level needs a whole number of 0 or more, got \"" + v + "\"");
            o.level = n;
        } else if (arg == "--seed") {
            long long n = 0;
            if (!value(v) || !parseInteger(v, n) || n < 0)
                return fail("--seed needs a whole number of 0 or more, got \"" + v + "\"");
            // The number was read as a signed 64-bit integer and is not negative, so the cast
            // keeps its value; the largest seed accepted is 9223372036854775807.
            o.seed = static_cast<std::uint64_t>(n);
        } else if (arg == "--memory") {
            long long n = 0;
            // The upper bound keeps the number well inside an int for the cast below.
            if (!value(v) || !parseInteger(v, n) || n < 1 || n > 1048576)
                return fail("--memory needs megabytes from 1 to 1048576, got \"" + v + "\"");
            o.memoryMB = static_cast<int>(n);
        } else if (arg == "--ad-fill") {
            if (!value(v) || (v != "yes" && v != "no" && v != "empty"))
                return fail("--ad-fill needs yes, no or empty, got \"" + v + "\"");
            // Translates the option's words into the names the SDK settings use: "yes" becomes
            // "video", "no" becomes "noFill", and "empty" stays the same.
            o.sdk.adFill = v == "yes" ? "video" : v == "no" ? "noFill" : "empty";
        } else if (arg == "--ad-latency") {
            // Starts out of range, so a missing value, trailing text and a failed conversion all
            // end in the single range test below.
            double seconds = -1;
            const char* end = nullptr;
            if (value(v)) {
                end = v.data() + v.size();
                // Comparing the end pointer catches "5s" and "abc". For "1e999" the pointer does
                // reach the end, but from_chars leaves the value untouched on overflow, so it is
                // still -1 and refused.
                if (std::from_chars(v.data(), end, seconds).ptr != end) seconds = -1;
            }
            // Written as a negated range so that "nan", which from_chars accepts, is refused too:
            // each comparison with NaN is false.
            if (!(seconds >= 0 && seconds <= 3600))
                return fail("--ad-latency needs seconds from 0 to 3600, got \"" + v + "\"");
            o.sdk.adLatency = seconds;
        } else if (arg == "--video") {
            if (!value(v) || !parseChoice(v, "watched", "closed-early", o.sdk.videoWatched))
                return fail("--video needs watched or closed-early, got \"" + v + "\"");
        } else if (arg == "--consent-required") {
            if (!value(v) || !parseChoice(v, "yes", "no", o.sdk.consentRequired))
                return fail("--consent-required needs yes or no, got \"" + v + "\"");
        } else if (arg == "--analytics") {
            if (!value(v) || !parseChoice(v, "yes", "no", o.sdk.analyticsAvailable))
                return fail("--analytics needs yes or no, got \"" + v + "\"");
        } else if (arg == "--set") {
            if (!value(v)) return fail("--set needs KEY=VALUE");
            // The first equals sign ends the key, so "a=b=c" stores "b=c" under "a". An empty key
            // is refused, but "a=" is fine and stores an empty string.
            const auto eq = v.find('=');
            if (eq == std::string::npos || eq == 0) return fail("--set needs KEY=VALUE, got \"" + v + "\"");
            StoredValueText parsed = parseStoredValue(std::string_view(v).substr(eq + 1));
            if (!parsed.error.empty()) return fail("--set " + v + ": " + parsed.error);
            // Entries keep the order of the command line, and two for the same key are both kept.
            o.sets.push_back({v.substr(0, eq), std::move(parsed.value)});
        } else {
            return fail("unknown option \"" + arg + "\"");
        }
    }
    // Tested after the loop, so --size may stand before or after --screenshot.
    if (o.screenshotSize && o.screenshot.empty()) return fail("--size is the size of a --screenshot");
    // A screenshot is drawn offscreen: no window, no sound.
    if (!o.screenshot.empty()) o.headless = true;
    // Both options install a script player in installModules(), and a run has one source of played
    // input.
    if (!o.replay.empty() && !o.script.empty()) return fail("--replay and --script cannot be used together");
    // Recording while a --script plays is allowed; only a replay excludes it.
    if (!o.replay.empty() && !o.record.empty()) return fail("--replay and --record cannot be used together");
    return result;
}

}  // namespace app
