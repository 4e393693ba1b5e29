#include "engine/core/JsonReader.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>
#include "engine/compat/Charconv.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// One bit for each of sixteen bytes that is a space, tab, line feed or carriage return.
unsigned spaceMask(const char* at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i spaces =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')));
    const __m128i others =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(spaces, others)));
}

// One bit for each of sixteen bytes inside a string that is not plainly itself: a quote, a
// backslash, a control character or a byte of a multi-byte character (negative as signed).
unsigned specialInString(const char* at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i ends =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\')));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(ends, _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)))));
}
#endif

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

// Reads well-formed content straight into the document, a byte at a time, with no lexer token
// buffer and no SAX layer between: most of a scene load was nlohmann's parser. It accepts exactly
// what the full parse accepts, builds the same document (integers as signed or unsigned, the last
// of two equal keys), and gives up on what it does not read plainly (any error, \u escapes, a
// number near the limits of its type, nesting at the limit); the full parse then reads the text
// for the document or the exact problem.
class DirectReader {
public:
    explicit DirectReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool read(Json& out) {
        skipSpace();
        if (!value(out, 0)) return false;
        skipSpace();
        return at_ == end_;
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    void skipSpace() {
        if (at_ != end_ && static_cast<unsigned char>(*at_) > ' ') return;  // often: no space at all
#if defined(__SSE2__)
        // A line break and its indentation, sixteen bytes at a time, up to the first that is no space.
        while (end_ - at_ >= 16) {
            const unsigned other = ~spaceMask(at_) & 0xFFFFu;
            if (other != 0) {
                at_ += std::countr_zero(other);
                return;
            }
            at_ += 16;
        }
#else
        // Indentation: eight bytes at a time, up to the first that is no space.
        for (std::uint64_t eight; end_ - at_ >= 8 && (std::memcpy(&eight, at_, 8), eight == kEightSpaces);)
            at_ += 8;
#endif
        while (at_ != end_ && classOf(*at_) == Space) ++at_;
    }
    bool take(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }
    bool word(std::string_view w) {
        if (std::size_t(end_ - at_) < w.size() || std::memcmp(at_, w.data(), w.size()) != 0) return false;
        at_ += w.size();
        return true;
    }

    bool value(Json& out, int depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{':
                return object(out, depth);
            case '[':
                return array(out, depth);
            case '"': {
                std::string text;
                if (!string(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                out = true;
                return word("true");
            case 'f':
                out = false;
                return word("false");
            case 'n':
                out = nullptr;
                return word("null");
            default:
                return number(out);
        }
    }

    bool object(Json& out, int depth) {
        if (depth >= kMaxJsonDepth) return false;
        ++at_;
        out = Json(Json::value_t::object);
        auto& members = out.get_ref<Json::object_t&>();
        skipSpace();
        if (take('}')) return true;
        for (;;) {
            std::string key;
            if (at_ == end_ || *at_ != '"' || !string(key)) return false;
            skipSpace();
            if (!take(':')) return false;
            skipSpace();
            // Hinted at the end, a key after all before it (as written, often) costs no search; an
            // equal key finds the earlier member, which the value then replaces.
            Json& member = members.emplace_hint(members.end(), std::move(key), nullptr)->second;
            if (!value(member, depth + 1)) return false;
            skipSpace();
            if (take('}')) return true;
            if (!take(',')) return false;
            skipSpace();
        }
    }

    bool array(Json& out, int depth) {
        if (depth >= kMaxJsonDepth) return false;
        ++at_;
        skipSpace();
        // The items wait on one stack shared by all arrays, so each array is allocated once, at
        // its size (most are a position's three numbers).
        const std::size_t first = pending_.size();
        if (!take(']')) {
            for (;;) {
                // Read aside: an array inside grows the stack under a reference into it.
                Json item;
                if (!value(item, depth + 1)) return false;
                pending_.push_back(std::move(item));
                skipSpace();
                if (take(']')) break;
                if (!take(',')) return false;
                skipSpace();
            }
        }
        const auto begin = pending_.begin() + std::ptrdiff_t(first);
        out = Json::array_t(std::make_move_iterator(begin), std::make_move_iterator(pending_.end()));
        pending_.erase(begin, pending_.end());
        return true;
    }

    // The bytes after a lead byte of UTF-8 that the full parse accepts with it.
    bool utf8Tail(unsigned char lead) {
        auto next = [&](unsigned char low, unsigned char high) {
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c < low || c > high) return false;
            ++at_;
            return true;
        };
        if (lead >= 0xC2 && lead <= 0xDF) return next(0x80, 0xBF);
        if (lead == 0xE0) return next(0xA0, 0xBF) && next(0x80, 0xBF);
        if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
            return next(0x80, 0xBF) && next(0x80, 0xBF);
        if (lead == 0xED) return next(0x80, 0x9F) && next(0x80, 0xBF);
        if (lead == 0xF0) return next(0x90, 0xBF) && next(0x80, 0xBF) && next(0x80, 0xBF);
        if (lead >= 0xF1 && lead <= 0xF3) return next(0x80, 0xBF) && next(0x80, 0xBF) && next(0x80, 0xBF);
        if (lead == 0xF4) return next(0x80, 0x8F) && next(0x80, 0xBF) && next(0x80, 0xBF);
        return false;
    }

    bool string(std::string& out) {
        ++at_;
        const char* run = at_;
        while (at_ < end_) {
#if defined(__SSE2__)
            // Plain characters sixteen at a time, up to the first quote, backslash, control or
            // non-ASCII byte, which the byte steps below judge.
            if (end_ - at_ >= 16) {
                const unsigned special = specialInString(at_);
                if (special == 0) {
                    at_ += 16;
                    continue;
                }
                at_ += std::countr_zero(special);
            }
#endif
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                out.append(run, at_);
                ++at_;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                ++at_;
                if (!utf8Tail(c)) return false;
                continue;
            }
            if (c != '\\') {
                ++at_;
                continue;
            }
            out.append(run, at_);
            if (++at_ == end_) return false;
            switch (*at_++) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:
                    return false;  // \u and the invalid ones
            }
            run = at_;
        }
        return false;
    }

    bool number(Json& out) {
        const char* start = at_;
        const bool negative = take('-');
        const char* digits = at_;
        if (take('0')) {
        } else if (at_ < end_ && isDigit(*at_)) {
            while (at_ < end_ && isDigit(*at_)) ++at_;
        } else {
            return false;
        }
        const std::size_t integerDigits = std::size_t(at_ - digits);
        bool fraction = false;
        if (take('.')) {
            if (at_ == end_ || !isDigit(*at_)) return false;
            while (at_ < end_ && isDigit(*at_)) ++at_;
            fraction = true;
        }
        if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (!take('+')) take('-');
            if (at_ == end_ || !isDigit(*at_)) return false;
            while (at_ < end_ && isDigit(*at_)) ++at_;
            fraction = true;
        }
        if (!fraction) {
            // Up to 18 digits fit either kind of integer; longer ones are the full parse's to judge.
            if (integerDigits > 18) return false;
            std::uint64_t v = 0;
            for (const char* d = digits; d < at_; ++d) v = v * 10 + std::uint64_t(*d - '0');
            if (negative)
                out = -static_cast<Json::number_integer_t>(v);
            else
                out = static_cast<Json::number_unsigned_t>(v);
            return true;
        }
        double v = 0;
        if (plainDecimal(start, at_, v)) {
            out = v;
            return true;
        }
        const auto [end, problem] = std::from_chars(start, at_, v);
        if (problem != std::errc() || end != at_ || !(std::fabs(v) <= std::numeric_limits<float>::max()))
            return false;
        out = v;
        return true;
    }

    // A decimal such as -12.375 whose digits fit a double exactly: the digits as an integer over a
    // power of ten that is exact too, so the one division rounds as from_chars does.
    static bool plainDecimal(const char* start, const char* end, double& v) {
        constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const bool negative = *start == '-';
        std::uint64_t digits = 0;
        int count = 0, fraction = -1;
        for (const char* c = start + (negative ? 1 : 0); c < end; ++c) {
            if (*c == '.') {
                fraction = 0;
                continue;
            }
            if (!isDigit(*c) || ++count > 15) return false;  // an exponent, or digits beyond 2^53
            digits = digits * 10 + std::uint64_t(*c - '0');
            if (fraction >= 0) ++fraction;
        }
        if (fraction < 0) return false;
        v = double(digits) / kPowers[fraction];
        if (negative) v = -v;
        return true;
    }

    const char* at_;
    const char* end_;
    std::vector<Json> pending_;
};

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

void releaseBelow(Json& value, int depth) {
    if (depth >= kMaxJsonDepth) return;
    if (value.is_array()) {
        auto& items = value.get_ref<Json::array_t&>();
        for (Json& item : items) releaseBelow(item, depth + 1);
        items.clear();
    } else if (value.is_object()) {
        auto& members = value.get_ref<Json::object_t&>();
        for (auto& [key, member] : members) releaseBelow(member, depth + 1);
        members.clear();
    }
}
}  // namespace

void releaseJson(Json& doc) {
    releaseBelow(doc, 0);
    doc = nullptr;
}

std::optional<JsonProblem> parseJson(std::string_view text, Json& out) {
    if (DirectReader(text).read(out)) return std::nullopt;
    if (!parseExactly(withoutIndentation(text), out)) return std::nullopt;
    // A problem is reported from the text as written, so its line and column are the file's.
    return parseExactly(text, out);
}

}  // namespace engine
