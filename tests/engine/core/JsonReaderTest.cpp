/*
 * Holds parseJson to what the JSON library makes of the same text, and checks the problems it
 * reports and the release of documents. Accepted texts are parsed both ways and compared by
 * sameDocument, which also looks at the kind of each value; rejected ones must give a problem and
 * leave the document null. Both groups are tables of Text fed to parameterized tests, so a new
 * case is one more row. The remaining tests read the content folder, pin down error positions and
 * paths, and free documents of several depths.
 */
#include "engine/core/JsonReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace engine;

namespace {

// One row of the tables: what names the case in failure messages, json is the exact text handed to
// the reader.
struct Text {
    const char* what;
    std::string json;
};

// Equal values of the same kinds all the way down: 1, 1u and 1.0 compare equal as values.
bool sameDocument(const Json& a, const Json& b) {
    // Sizes are compared first, so the loops below can walk both sides together without running
    // past the end of b.
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameDocument(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        // Both iterators advance together, so keys must match in iteration order as well as in
        // name.
        for (auto it = a.begin(), other = b.begin(); it != a.end(); ++it, ++other)
            if (it.key() != other.key() || !sameDocument(*it, *other)) return false;
        return true;
    }
    return a == b;
}

// Content is read by a direct reader, or without its indentation where that one gives up;
// whatever the spacing and whichever reads it, the document must come out as the library reads
// the text as written.
class JsonReaderReads : public testing::TestWithParam<Text> {};

TEST_P(JsonReaderReads, WhatTheLibraryReadsFromTheTextAsWritten) {
    const Text& t = GetParam();
    Json doc;
    // parseJson returns a problem or nothing, so false means success. The assertion ends the test
    // here, as a failed parse leaves no document worth comparing.
    ASSERT_FALSE(parseJson(t.json, doc)) << t.what;
    EXPECT_TRUE(sameDocument(doc, Json::parse(t.json))) << t.what << ": " << doc.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Spacing, JsonReaderReads,
    testing::Values(
        Text{"indented",
             "{\n    \"objects\": [\n        {\n            \"name\": \"A\"\n        }\n    ]\n}\n"},
        Text{"tabs and carriage returns", "{\r\n\t\"a\":\t[ 1 ,\t2 ]\r\n}"},
        Text{"spaces inside strings stay", R"({ "a b": "  two  spaces  ", "c": " " })"},
        Text{"escaped quotes do not end a string", R"({ "say": "a \" b  \\", "next": " x " })"},
        Text{"numbers and literals between spaces", R"([ -1.5e3 , true , false , null , 0 ])"},
        Text{"a lone value with space around", "  \n 42 \n "},
        Text{"long indentation",
             std::string(40, ' ') + "[" + std::string(33, ' ') + "\"x\"" + std::string(17, ' ') + "]"},
        // Spacing is skipped sixteen bytes at a time: every kind of space, before and across that width.
        Text{"long mixed spacing", "[1," + std::string(15, ' ') + "\t\r\n" + std::string(14, ' ') + "\n\t 2" +
                                       std::string(31, '\n') + "]" + std::string(20, ' ')}));

// Several numbers sit at an edge. 9007199254740993.0 is 2^53 + 1, which a double cannot hold, so
// it must be rounded as the library rounds it; 1e-400 is too small for a double and still has to
// be accepted; 3.4e38 lies just under the largest float, about 3.403e38. In the UTF-8 row, ED 9F
// BF is U+D7FF, the last code point before the surrogates.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonReaderReads,
    testing::Values(
        Text{"every short escape", R"(["\b\f\n\r\t\/\\\" and on"])"},
        Text{"unicode escapes", R"(["caf\u00e9 \ud83d\ude82"])"},
        Text{"UTF-8 text", "[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x82 \xED\x9F\xBF\"]"},
        // Strings are scanned sixteen bytes at a time: what ends the plain run at each place in it.
        Text{"long strings with escapes and UTF-8 at and past sixteen bytes",
             "[\"0123456789abcdefghij\\\"klmnop\\\\qrstuvwxyz0123456789\", "
             "\"abcdefghijklmno\xC3\xA9xyz abcdefghijklmnopqrs\xE2\x82\xACtu\", "
             "\"0123456789abcdef\", \"0123456789abcde\\n0123456789\"]"},
        Text{"equal keys: the last one counts", R"({ "a": 1, "b": 2, "a": [3] })"},
        Text{"integers of each kind and size",
             "[0, -0, 7, -7, 123456789012345678, -123456789012345678, 1234567890123456789, "
             "-1234567890123456789, 9223372036854775807, -9223372036854775808]"},
        Text{"fractions and exponents",
             "[0.5, -0.0, 1e2, 1E-2, 2.5e+3, 3.4e38, -3.4e38, 1e-300, 1e-400, 0.1]"},
        Text{"decimals of up to fifteen digits, and longer ones",
             "[0.3, -12.375, 0.000000000000001, 99999999999999.9, 1.00000000000001, -0.0000, "
             "0.30000000000000004, 123456789012345.67, 9007199254740993.0, 0.1000000000000000055511]"},
        Text{"a byte-order mark first", "\xEF\xBB\xBF{ \"a\": 1 }"},
        Text{"arrays 64 deep", std::string(64, '[') + std::string(64, ']')},
        Text{"arrays among arrays",
             "[[1, [2, 3, [4, 5, 6, 7, 8, 9, 10]], []], {\"a\": [[11], 12]}, [13, 14]]"},
        Text{"empty containers", R"({ "a": {}, "b": [], "c": [{}, []], "": "" })"}));

// Spacing that separates two words is part of the text: taking it away would make "1 2" read as
// 12. These must stay errors, and errors name the line and column of the file as written.
class JsonReaderRejects : public testing::TestWithParam<Text> {};

TEST_P(JsonReaderRejects, TextThatIsNotJsonWhateverItsSpacing) {
    const Text& t = GetParam();
    Json doc;
    const auto problem = parseJson(t.json, doc);
    ASSERT_TRUE(problem) << t.what;
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the message begins with these words; what follows them is left open.
    EXPECT_EQ(problem->rule.rfind("not valid JSON", 0), 0u) << problem->rule;
    // A failed parse must not leave a half-built document behind.
    EXPECT_TRUE(doc.is_null()) << t.what;
}

// Each of these would turn into valid JSON, or into a different error, if spaces were dropped
// without looking at their neighbours: "[1 .5]" would become [1.5] and "[tr ue]" would become
// [true].
INSTANTIATE_TEST_SUITE_P(Words, JsonReaderRejects,
                         testing::Values(Text{"two numbers", "[1 2]"}, Text{"a split number", "[1 .5]"},
                                         Text{"a split sign", "[- 1]"}, Text{"a split literal", "[tr ue]"},
                                         Text{"two literals", "[true false]"},
                                         Text{"a byte-order mark after spaces", "  \xEF\xBB\xBF{}"},
                                         Text{"an unclosed string", "{ \"a\": \"b  }"}));

// The byte sequences are the near misses of valid UTF-8: ED A0 80 would be U+D800, the first
// surrogate and one past the U+D7FF accepted above, and C0 AF spells "/" in two bytes where one is
// required. The last three rows put the bad byte more than sixteen bytes into a run, so the wide
// scan has to notice it too.
INSTANTIATE_TEST_SUITE_P(
    Grammar, JsonReaderRejects,
    testing::Values(Text{"nothing", ""}, Text{"only spaces", "  \n "}, Text{"a leading zero", "[01]"},
                    Text{"a point without digits after", "[1.]"},
                    Text{"a point without digits before", "[.5]"}, Text{"an exponent without digits", "[1e]"},
                    Text{"a plus sign", "[+1]"}, Text{"a trailing comma in an array", "[1,]"},
                    Text{"a trailing comma in an object", R"({ "a": 1, })"},
                    Text{"a missing colon", R"({ "a" 1 })"}, Text{"a key that is no string", "{ a: 1 }"},
                    Text{"single quotes", "['a']"}, Text{"a shortened literal", "[nul]"},
                    Text{"a tab inside a string", "[\"a\tb\"]"}, Text{"an unknown escape", R"(["\x41"])"},
                    Text{"a short unicode escape", R"(["\u12"])"}, Text{"a cut UTF-8 sequence", "[\"\xC3\"]"},
                    Text{"an encoded surrogate", "[\"\xED\xA0\x80\"]"},
                    Text{"an overlong encoding", "[\"\xC0\xAF\"]"}, Text{"two documents", "{} {}"},
                    Text{"an unclosed array", "[1, 2"}, Text{"an unclosed object", R"({ "a": 1)"},
                    Text{"a control character deep in a long string",
                         "[\"" + std::string(30, 'a') + "\x01" + std::string(20, 'b') + "\"]"},
                    Text{"a cut UTF-8 sequence deep in a long string",
                         "[\"" + std::string(17, 'a') + "\xE2\x82\" " + std::string(20, 'b') + "\"]"},
                    Text{"a form feed in long spacing",
                         "[1," + std::string(20, ' ') + "\f 2]" + std::string(20, ' ')}));

TEST(JsonReader, EveryShippedContentFileReadsAsTheLibraryReadsIt) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content")) {
        if (entry.path().extension() != ".json") continue;
        std::stringstream text;
        // Opened as binary so that line endings and other bytes reach both parsers as they are
        // stored.
        text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        Json doc;
        ASSERT_FALSE(parseJson(text.str(), doc)) << entry.path();
        EXPECT_TRUE(sameDocument(doc, Json::parse(text.str()))) << entry.path();
        ++files;
    }
    // Without this the test would also pass if the folder held no JSON files and nothing had been
    // compared.
    EXPECT_GT(files, 10);
}

TEST(JsonReader, SyntaxErrorsNameTheLineAndColumnAsWritten) {
    Json doc;
    const auto problem = parseJson("{\n    \"a\": 1,\n    \"b\": 2 3\n}\n", doc);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->rule.find("at line 3, column "), std::string::npos) << problem->rule;
}

TEST(JsonReader, ValuesBeyondTheEngineNumbersNameTheirPath) {
    Json doc;
    // This is valid JSON, yet it is refused because 1e39 is larger than a float can hold. The
    // index in the path counts from zero, so the second item of the array is $.a[1].
    const auto problem = parseJson("{\n  \"a\": [ 1,\n    1e39 ]\n}", doc);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->path, "$.a[1]");
    EXPECT_EQ(problem->rule, "number out of range: 1e39");
}

// Freeing walks the document itself: whatever its depth (one the library parsed may be deeper than
// content may be), it ends as null and the rest is freed as the library would.
TEST(JsonReader, ReleasingADocumentLeavesNullAtAnyDepth) {
    // Covers a single level, the deepest content allowed and three times that depth.
    for (int depth : {1, kMaxJsonDepth, 3 * kMaxJsonDepth}) {
        std::string text;
        // Even levels open an object and odd ones an array, each with a sibling value before the
        // nested one. Depth 2 gives {"a": 0.5, "b": [1, "two", null]}.
        for (int i = 0; i < depth; ++i) text += i % 2 ? "[1, \"two\", " : "{\"a\": 0.5, \"b\": ";
        text += "null";
        // Closes from the innermost level outwards, so each bracket matches the one opened at the
        // same index.
        for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "]" : "}";
        Json doc = Json::parse(text);
        releaseJson(doc);
        EXPECT_TRUE(doc.is_null()) << depth;
    }
}

}  // namespace
