/*
 * Turns script text into a frame-ordered list of input events, and turns single events back into
 * lines of the same language. load reads a file up to a size cap and hands the text to parse,
 * which tokenizes each line, checks its frame number and lets LineParser append one or more steps.
 * A bad line is recorded as an error and reading goes on, so one pass can report several mistakes;
 * only a script without errors gets sorted. formatLine must keep to forms LineParser accepts,
 * since recordings are played back through parse.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include "engine/compat/Charconv.h"

namespace engine {

namespace {

// Move events in a drag that gives no frames= option; its release comes one frame after the last
// move.
constexpr int kDefaultDragFrames = 10;

struct Token {
    std::string text;
    // Lets parse refuse a quoted "scene" or "@f1" at the head of a line, where only the bare word
    // counts.
    bool quoted = false;
};

// Splits at spaces; "double quotes" keep spaces (\" and \\ inside them); # outside quotes ends the line.
bool tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t{"", true};
            // Has no loop condition: it leaves at the closing quote, or fails when the line runs
            // out first.
            for (++i;; ++i) {
                if (i >= line.size()) {
                    error = "unterminated quote";
                    return false;
                }
                if (line[i] == '"') break;
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
                    ++i;
                t.text += line[i];
            }
            // Steps over the closing quote. No space is needed after it: "a"b gives the two tokens
            // a and b.
            ++i;
            out.push_back(std::move(t));
        } else {
            Token t;
            // A quote inside a bare word is an ordinary character, while # ends the word as well
            // as the line: tap#x yields tap.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                t.text += line[i++];
            out.push_back(std::move(t));
        }
    }
    return true;
}

std::optional<float> toNumber(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole token must be a number: 12px is refused, and so is +5, since from_chars takes no
    // plus sign. It does read nan and inf, which the bounds check in numbers turns away.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// An integer beyond 64 bits reads as the largest (or smallest) one, for the caller's bounds to refuse.
std::optional<long long> toInteger(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Tested before the range error because from_chars still moves ptr past all the digits of a
    // number too large to hold; trailing letters are refused whatever its size.
    if (ptr != end || text.empty()) return std::nullopt;
    if (ec == std::errc::result_out_of_range)
        return text[0] == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    if (ec != std::errc()) return std::nullopt;
    return value;
}

// A token the tokenizer reads back as `text`.
std::string quotedText(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Escapes exactly the two characters the tokenizer unescapes: say "hi" becomes "say
        // \"hi\"".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

std::string number(float v) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // a recorded position replays exactly; 0.1f gives 0.1. It ignores the locale, as from_chars
    // does.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, ptr);
}

// Reads one command line into steps; returns the reason it is wrong, or "".
class LineParser {
public:
    // Keeps references to the tokens, the scene and the output list, so it must not outlive them;
    // parse uses it as a temporary within one statement.
    LineParser(const std::vector<Token>& tokens, int line, std::int64_t frame, const std::string& scene,
               std::vector<ScriptStep>& out)
        : tokens_(tokens), line_(line), frame_(frame), scene_(scene), out_(out) {}

    std::string parse() {
        // Needs at least two tokens, the frame and the command, which the caller checks. With
        // fewer, args() would wrap around to a huge count.
        const std::string& command = tokens_[1].text;
        static const std::map<std::string, std::string (LineParser::*)(), std::less<>> commands = {
            {"tap", &LineParser::tap},
            {"press", &LineParser::press},
            {"move", &LineParser::move},
            {"release", &LineParser::release},
            {"tap-object", &LineParser::tapObject},
            {"press-object", &LineParser::pressObject},
            {"move-object", &LineParser::moveObject},
            {"release-object", &LineParser::releaseObject},
            {"drag", &LineParser::drag},
            {"touch", &LineParser::touch},
            {"key", &LineParser::key},
            {"mouse", &LineParser::mouse},
            {"scroll", &LineParser::scroll},
            {"type", &LineParser::type},
        };
        auto it = commands.find(command);
        if (it == commands.end()) {
            std::string known;
            // The map is sorted by name, so the message lists the commands alphabetically.
            for (const auto& [name, fn] : commands) known += (known.empty() ? "" : ", ") + name;
            return "unknown command \"" + command + "\" (commands: " + known + ")";
        }
        return (this->*it->second)();
    }

private:
    // Counts what follows the frame and the command: "@f5 tap 10 20" has four tokens and two
    // arguments, and arg(0) is 10.
    std::size_t args() const { return tokens_.size() - 2; }
    const std::string& arg(std::size_t i) const { return tokens_[i + 2].text; }
    std::string usage(const char* text) const { return std::string("expected: ") + text; }

    // Reads numbers from argument `first` on; "" or the reason.
    std::string numbers(std::size_t first, std::initializer_list<float*> into) {
        // arg() has no bounds check, so each command tests args() before it calls this. On
        // failure, targets before the bad argument have already been written.
        std::size_t i = first;
        for (float* target : into) {
            auto v = toNumber(arg(i));
            if (!v) return "expected a number, got \"" + arg(i) + "\"";
            // The negated <= refuses nan along with inf and large values. The limit is the one
            // Input::inject applies, so a point accepted here is not dropped there.
            if (!(std::fabs(*v) <= kMaxInputCoordinate))
                return "expected at most " + std::to_string(static_cast<int>(kMaxInputCoordinate)) +
                       " pixels either way, got \"" + arg(i) + "\"";
            *target = *v;
            ++i;
        }
        return "";
    }

    void emit(std::int64_t offset, InputEvent event, std::string path = "") {
        // An offset may put a step later than those of following lines; the sort at the end of
        // parse restores frame order. The step takes its own copy of the scene, which the next
        // scene line changes.
        out_.push_back({line_, frame_ + offset, event, std::move(path), scene_});
    }

    std::string atPoint(InputEventKind kind, const char* form, bool thenRelease) {
        if (args() != 2) return usage(form);
        Vec2 p;
        if (auto why = numbers(0, {&p.x, &p.y}); !why.empty()) return why;
        emit(0, {kind, p});
        // The release comes one frame later: "@f10 tap 5 6" presses at frame 10 and releases at
        // 11.
        if (thenRelease) emit(1, {InputEventKind::PointerRelease});
        return "";
    }
    std::string tap() { return atPoint(InputEventKind::PointerPress, "tap X Y", true); }
    std::string press() { return atPoint(InputEventKind::PointerPress, "press X Y", false); }
    std::string move() { return atPoint(InputEventKind::PointerMove, "move X Y", false); }
    std::string release() {
        if (args() != 0) return usage("release");
        emit(0, {InputEventKind::PointerRelease});
        return "";
    }

    std::string onObject(InputEventKind kind, const char* form) {
        if (args() != 1 || arg(0).empty()) return usage(form);
        // The event keeps its default position of (0, 0); the step's path says which object is
        // meant.
        emit(0, {kind}, arg(0));
        return "";
    }
    std::string tapObject() {
        if (auto why = onObject(InputEventKind::PointerPress, "tap-object \"PATH\""); !why.empty())
            return why;
        emit(1, {InputEventKind::PointerRelease});
        return "";
    }
    std::string pressObject() { return onObject(InputEventKind::PointerPress, "press-object \"PATH\""); }
    std::string moveObject() { return onObject(InputEventKind::PointerMove, "move-object \"PATH\""); }
    std::string releaseObject() {
        if (args() == 0) return release();
        // Moves to the object and releases in the same frame. The stable sort keeps the move
        // first, so the pointer is over the object when it lifts.
        if (auto why = onObject(InputEventKind::PointerMove, "release-object [\"PATH\"]"); !why.empty())
            return why;
        emit(0, {InputEventKind::PointerRelease});
        return "";
    }

    std::string drag() {
        const char* form = "drag X1 Y1 X2 Y2 [frames=N]";
        if (args() != 4 && args() != 5) return usage(form);
        Vec2 from, to;
        if (auto why = numbers(0, {&from.x, &from.y, &to.x, &to.y}); !why.empty()) return why;
        long long frames = kDefaultDragFrames;
        if (args() == 5) {
            const std::string& option = arg(4);
            // rfind with position 0 is a prefix test. A wrong prefix and a value that is not an
            // integer both end in the usage message.
            auto n = option.rfind("frames=", 0) == 0 ? toInteger(option.substr(7)) : std::nullopt;
            if (!n) return usage(form);
            if (*n < 1) return "frames must be 1 or more";
            // toInteger turns an overflowing count into the largest value, so it is refused here
            // before the loop below could run on it.
            if (*n > kMaxDragFrames)
                return "a drag lasts at most " + std::to_string(kMaxDragFrames) + " frames, got " +
                       option.substr(7);
            frames = *n;
        }
        emit(0, {InputEventKind::PointerPress, from});
        // With frames=4 from x 0 to 100 at frame 20: press at 20, moves to 25, 50, 75 and 100 at
        // frames 21 to 24, release at 25. Counting from 1 skips a move at the starting point and
        // makes t reach 1 on the last one.
        for (long long i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            emit(i, {InputEventKind::PointerMove, from + (to - from) * t});
        }
        emit(frames + 1, {InputEventKind::PointerRelease});
        return "";
    }

    std::string touch() {
        const char* form = "touch begin|move ID X Y, or touch end|cancel ID";
        if (args() < 2) return usage(form);
        const std::string& action = arg(0);
        auto id = toInteger(arg(1));
        // The bounds are checked on the 64-bit value, so the cast to int below cannot change it.
        // Finger 0 is the one the pointer commands use too.
        if (!id || *id < 0 || *id > 1000) return "expected a finger id 0..1000, got \"" + arg(1) + "\"";
        const int finger = static_cast<int>(*id);
        if (action == "begin" || action == "move") {
            if (args() != 4) return usage(form);
            Vec2 p;
            if (auto why = numbers(2, {&p.x, &p.y}); !why.empty()) return why;
            emit(0, {action == "begin" ? InputEventKind::TouchBegin : InputEventKind::TouchMove, p, finger});
            return "";
        }
        if (action == "end" || action == "cancel") {
            if (args() != 2) return usage(form);
            emit(0, {action == "end" ? InputEventKind::TouchEnd : InputEventKind::TouchCancel, {}, finger});
            return "";
        }
        return usage(form);
    }

    std::string key() {
        const char* form = "key down|up|press NAME";
        if (args() != 2) return usage(form);
        const std::string& action = arg(0);
        auto k = keyFromName(arg(1));
        // Comes before the key check, so a wrong action gets the usage text even when the key name
        // is also unknown.
        if (action != "down" && action != "up" && action != "press") return usage(form);
        if (!k)
            return "unknown key \"" + arg(1) +
                   "\" (keys: LeftArrow, RightArrow, UpArrow, DownArrow, Space, Return, Escape, Backspace, A "
                   "to Z, Alpha0 to Alpha9, the controller's Gamepad... buttons)";
        // down emits only the first event and up only the second, both at the line's frame; press
        // emits both, with the key going up one frame later.
        if (action != "up") emit(0, {InputEventKind::KeyDown, {}, 0, *k});
        if (action != "down") emit(action == "press" ? 1 : 0, {InputEventKind::KeyUp, {}, 0, *k});
        return "";
    }

    std::string mouse() {
        const char* form = "mouse down|up BUTTON";
        if (args() != 2 || (arg(0) != "down" && arg(0) != "up")) return usage(form);
        auto b = toInteger(arg(1));
        // The upper bound must match Input::mouseButtonCount, which is 3.
        if (!b || *b < 0 || *b > 2) return "mouse button must be 0, 1 or 2, got \"" + arg(1) + "\"";
        emit(0, {arg(0) == "down" ? InputEventKind::MouseButtonDown : InputEventKind::MouseButtonUp,
                 {},
                 static_cast<int>(*b)});
        return "";
    }

    std::string scroll() {
        if (args() != 2) return usage("scroll DX DY");
        Vec2 d;
        // Wheel amounts travel in the event's position, so they share the limit for points.
        if (auto why = numbers(0, {&d.x, &d.y}); !why.empty()) return why;
        emit(0, {InputEventKind::Scroll, d});
        return "";
    }

    std::string type() {
        if (args() != 1 || arg(0).empty()) return usage("type \"TEXT\"");
        // Input::typeText drops such characters silently; a script that holds one, such as a tab
        // inside the quotes, is refused so its writer hears of it.
        for (const char c : arg(0))
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                return "text may not hold control characters";
        InputEvent event{InputEventKind::Text};
        event.text = arg(0);
        emit(0, std::move(event));
        return "";
    }

    const std::vector<Token>& tokens_;
    int line_;
    std::int64_t frame_;
    const std::string& scene_;
    std::vector<ScriptStep>& out_;
};

}  // namespace

ParsedScript InputScript::parse(std::string_view text, std::string source) {
    ParsedScript result;
    result.script.source_ = std::move(source);
    auto fail = [&](int line, std::string reason) {
        result.errors.push_back({result.script.source_, line, std::move(reason)});
    };
    std::string scene;
    std::int64_t lastFrame = 1;
    int lastFrameLine = 0;
    int lineNumber = 0;
    std::size_t start = 0;
    // <= rather than < handles text without a final newline; when there is one, the extra empty
    // line yields no tokens. The last pass sets start to size + 1, which ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::vector<Token> tokens;
        std::string error;
        if (!tokenize(line, tokens, error)) {
            fail(lineNumber, error);
            continue;
        }
        // Blank and comment lines still count in lineNumber, so errors name the line an editor
        // shows.
        if (tokens.empty()) continue;
        const std::string& head = tokens[0].text;
        // Sets the scene for the lines below it, up to the next scene line; it takes no frame
        // number.
        if (head == "scene" && !tokens[0].quoted) {
            if (tokens.size() != 2 || tokens[1].text.empty())
                fail(lineNumber, "expected: scene NAME");
            else
                scene = tokens[1].text;
            continue;
        }
        if (head.rfind("@f", 0) != 0 || tokens[0].quoted) {
            fail(lineNumber, "a line starts with a frame (\"@f120 tap 640 360\") or is \"scene NAME\"");
            continue;
        }
        const auto frame = toInteger(head.substr(2));
        if (!frame) {
            fail(lineNumber, "expected a frame number after @f, got \"" + head + "\"");
            continue;
        }
        if (*frame < 1) {
            fail(lineNumber, "frames count from 1, got " + head.substr(2));
            continue;
        }
        if (*frame > kMaxScriptFrame) {
            fail(lineNumber,
                 "frames go up to " + std::to_string(kMaxScriptFrame) + ", got " + head.substr(2));
            continue;
        }
        // Equal frames are fine: several lines may act in one frame, in the order written.
        if (*frame < lastFrame) {
            fail(lineNumber, "frame " + std::to_string(*frame) + " comes before frame " +
                                 std::to_string(lastFrame) + " of line " + std::to_string(lastFrameLine));
            continue;
        }
        // Updated only after the checks above, so a refused frame number does not make the
        // following lines look out of order. A line whose command turns out wrong still counts.
        lastFrame = *frame;
        lastFrameLine = lineNumber;
        if (tokens.size() < 2) {
            fail(lineNumber, "expected a command after " + head);
            continue;
        }
        // Collected apart from the script, so a failing line adds nothing and the cap is tested
        // against all the events of a line at once.
        std::vector<ScriptStep> steps;
        if (auto why = LineParser(tokens, lineNumber, *frame, scene, steps).parse(); !why.empty()) {
            fail(lineNumber, why);
            continue;
        }
        if (result.script.steps_.size() + steps.size() > kMaxScriptEvents) {
            fail(lineNumber,
                 "the script holds more than " + std::to_string(kMaxScriptEvents) + " input events");
            // Stops reading altogether, since each further line could only repeat the error.
            break;
        }
        result.script.steps_.insert(result.script.steps_.end(), std::make_move_iterator(steps.begin()),
                                    std::make_move_iterator(steps.end()));
    }
    if (!result.ok()) return result;
    // Taps and drags reach into later frames: order by frame, keeping line order within a frame.
    std::stable_sort(result.script.steps_.begin(), result.script.steps_.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.frame < b.frame; });
    return result;
}

ParsedScript InputScript::load(const std::filesystem::path& file) {
    ParsedScript result;
    result.script.source_ = file.string();
    auto refuse = [&](std::string reason) {
        result.errors.push_back({file.string(), 0, std::move(reason)});
        // Moves result out, so each caller must return straight away.
        return std::move(result);
    };
    std::error_code ec;
    // The error_code form does not throw: a path that cannot be examined counts as not existing
    // and is refused like a missing file.
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return refuse("cannot read the script file");
    if (!std::filesystem::is_regular_file(status)) return refuse("the script is not a regular file");
    // Binary mode passes the bytes through unchanged; the tokenizer skips the \r of Windows line
    // ends.
    std::ifstream in(file, std::ios::binary);
    if (!in) return refuse("cannot read the script file");
    // Read in pieces up to the cap: the size a file reports is not always what it holds.
    std::string text;
    char piece[1 << 16];
    // The last, short piece makes read fail but leaves gcount above 0, so it is still appended;
    // the pass after it reads nothing and ends the loop.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        text.append(piece, static_cast<std::size_t>(in.gcount()));
        // Tested after every piece, so at most one piece of 65536 bytes beyond the cap is ever
        // held.
        if (text.size() > kMaxScriptBytes)
            return refuse("the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB");
    }
    // Tells a real read error from the normal end of the file, which sets eof and fail but not
    // bad.
    if (in.bad()) return refuse("cannot read the script file");
    return parse(text, file.string());
}

// Writes one line for one event, so a played tap is recorded as separate press and release lines
// at the frames where they were applied.
std::string InputScript::formatLine(std::int64_t frame, const InputEvent& e) {
    const std::string at = "@f" + std::to_string(frame) + " ";
    const std::string point = number(e.position.x) + " " + number(e.position.y);
    const std::string id = std::to_string(e.id);
    switch (e.kind) {
        case InputEventKind::PointerPress:
            return at + "press " + point;
        case InputEventKind::PointerMove:
            return at + "move " + point;
        case InputEventKind::PointerRelease:
            return at + "release";
        case InputEventKind::TouchBegin:
            return at + "touch begin " + id + " " + point;
        case InputEventKind::TouchMove:
            return at + "touch move " + id + " " + point;
        case InputEventKind::TouchEnd:
            return at + "touch end " + id;
        case InputEventKind::TouchCancel:
            return at + "touch cancel " + id;
        case InputEventKind::KeyDown:
            // The name must be one keyFromName reads back, or the recorded line is refused on
            // replay.
            return at + "key down " + enumName(e.key);
        case InputEventKind::KeyUp:
            return at + "key up " + enumName(e.key);
        case InputEventKind::MouseButtonDown:
            return at + "mouse down " + id;
        case InputEventKind::MouseButtonUp:
            return at + "mouse up " + id;
        case InputEventKind::Scroll:
            return at + "scroll " + point;
        case InputEventKind::Text:
            // The quotes keep spaces and # inside the text from splitting or ending the line.
            return at + "type " + quotedText(e.text);
    }
    return at + "# unknown event";
}

}  // namespace engine
