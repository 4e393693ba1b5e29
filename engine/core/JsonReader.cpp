#include "engine/core/JsonReader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {

namespace {

// Builds the document through nlohmann's own DOM builder and keeps, beside it, where in the
// document the parser is: one entry per open array or object, so a path is only spelled out
// when there is a problem to report.
class TrackingBuilder {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

    explicit TrackingBuilder(Json& out) : dom_(out, false) {}

    std::optional<JsonProblem> problem;

    bool null() { return value(dom_.null()); }
    bool boolean(bool v) { return value(dom_.boolean(v)); }
    bool number_integer(Json::number_integer_t v) { return value(dom_.number_integer(v)); }
    bool number_unsigned(Json::number_unsigned_t v) {
        if (v > static_cast<Json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return fail("integer out of range: " + std::to_string(v));
        return value(dom_.number_unsigned(v));
    }
    bool number_float(Json::number_float_t v, const std::string& text) {
        if (std::fabs(v) > std::numeric_limits<float>::max()) return fail("number out of range: " + text);
        return value(dom_.number_float(v, text));
    }
    bool string(std::string& v) { return value(dom_.string(v)); }
    bool binary(Json::binary_t& v) { return value(dom_.binary(v)); }
    bool start_object(std::size_t n) { return open(false) && dom_.start_object(n); }
    bool key(std::string& k) {
        open_.back().key = k;
        return dom_.key(k);
    }
    bool end_object() { return close(dom_.end_object()); }
    bool start_array(std::size_t n) { return open(true) && dom_.start_array(n); }
    bool end_array() { return close(dom_.end_array()); }
    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) {
        // 406: a number too large even for a double, which the parser reports as an error.
        if (e.id == 406) return fail("number out of range: " + token);
        problem = JsonProblem{"", std::string("not valid JSON: ") + e.what()};
        return false;
    }

private:
    struct Level {
        bool array;
        std::size_t index = 0;
        std::string key;
    };

    // Counts a finished value in its array.
    bool value(bool ok) {
        if (!open_.empty() && open_.back().array) ++open_.back().index;
        return ok;
    }
    bool open(bool array) {
        if (open_.size() >= kMaxJsonDepth)
            return fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        open_.push_back({array, 0, {}});
        return true;
    }
    bool close(bool ok) {
        open_.pop_back();
        return value(ok);
    }
    bool fail(std::string rule) {
        std::string path = "$";
        for (const Level& level : open_)
            if (level.array)
                path += "[" + std::to_string(level.index) + "]";
            else if (!level.key.empty())
                path += "." + level.key;
        problem = JsonProblem{std::move(path), std::move(rule)};
        return false;
    }

    Dom dom_;
    std::vector<Level> open_;
};

// What the whitespace pass needs to know of a character outside strings.
enum CharClass : unsigned char { Word, Space, Structure, Quote };

constexpr std::array<CharClass, 256> charClasses() {
    std::array<CharClass, 256> classes{};
    for (unsigned char c : {' ', '\t', '\n', '\r'}) classes[c] = Space;
    for (unsigned char c : {'{', '}', '[', ']', ',', ':'}) classes[c] = Structure;
    classes['"'] = Quote;
    return classes;
}
constexpr std::array<CharClass, 256> kCharClasses = charClasses();
constexpr std::uint64_t kEightSpaces = 0x2020202020202020;

CharClass classOf(char c) {
    return kCharClasses[static_cast<unsigned char>(c)];
}

// The text without the whitespace between tokens: content files are mostly indentation, and the
// parser's lexer is slow on it, one character at a time. A space stays where two words would
// otherwise join ("1 2" must not become "12"), and whitespace before the first token stays as it
// is, so the tokens, and with them what the text means, are exactly the original's.
std::string withoutIndentation(std::string_view text) {
    std::string out(text.size(), '\0');
    const char* in = text.data();
    const char* const last = in + text.size();
    char* w = out.data();
    while (in < last && classOf(*in) == Space) *w++ = *in++;
    while (in < last) {
        const char c = *in++;
        switch (classOf(c)) {
            case Space:
                // Indentation: eight spaces at a time.
                for (std::uint64_t eight;
                     last - in >= 8 && (std::memcpy(&eight, in, 8), eight == kEightSpaces);)
                    in += 8;
                while (in < last && classOf(*in) == Space) ++in;
                if (in < last && w != out.data() && classOf(w[-1]) == Word && classOf(*in) == Word)
                    *w++ = ' ';
                break;
            case Quote:  // a string, as it is, to its closing quote
                *w++ = c;
                while (in < last) {
                    const char s = *in++;
                    *w++ = s;
                    if (s == '"') break;
                    if (s == '\\' && in < last) *w++ = *in++;
                }
                break;
            case Word:
            case Structure:
                *w++ = c;
                break;
        }
    }
    out.resize(std::size_t(w - out.data()));
    return out;
}

std::optional<JsonProblem> parseExactly(std::string_view text, Json& out) {
    out = Json();
    TrackingBuilder builder(out);
    try {
        if (Json::sax_parse(text, &builder)) return std::nullopt;
    } catch (const Json::exception& e) {
        return JsonProblem{"", std::string("not valid JSON: ") + e.what()};
    }
    out = Json();
    if (builder.problem) return builder.problem;
    return JsonProblem{"", "not valid JSON"};
}

}  // namespace

std::optional<JsonProblem> parseJson(std::string_view text, Json& out) {
    if (!parseExactly(withoutIndentation(text), out)) return std::nullopt;
    // A problem is reported from the text as written, so its line and column are the file's.
    return parseExactly(text, out);
}

}  // namespace engine
