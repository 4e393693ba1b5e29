#include "engine/core/JsonReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace engine;

namespace {

struct Text {
    const char* what;
    std::string json;
};

// Content files are parsed without their indentation; whatever the spacing, the document must
// come out as the library reads the text as written.
class JsonReaderReads : public testing::TestWithParam<Text> {};

TEST_P(JsonReaderReads, WhatTheLibraryReadsFromTheTextAsWritten) {
    const Text& t = GetParam();
    Json doc;
    ASSERT_FALSE(parseJson(t.json, doc)) << t.what;
    EXPECT_EQ(doc, Json::parse(t.json)) << t.what;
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
             std::string(40, ' ') + "[" + std::string(33, ' ') + "\"x\"" + std::string(17, ' ') + "]"}));

// Spacing that separates two words is part of the text: taking it away would make "1 2" read as
// 12. These must stay errors, and errors name the line and column of the file as written.
class JsonReaderRejects : public testing::TestWithParam<Text> {};

TEST_P(JsonReaderRejects, TextThatIsNotJsonWhateverItsSpacing) {
    const Text& t = GetParam();
    Json doc;
    const auto problem = parseJson(t.json, doc);
    ASSERT_TRUE(problem) << t.what;
    EXPECT_EQ(problem->rule.rfind("not valid JSON", 0), 0u) << problem->rule;
    EXPECT_TRUE(doc.is_null()) << t.what;
}

INSTANTIATE_TEST_SUITE_P(Words, JsonReaderRejects,
                         testing::Values(Text{"two numbers", "[1 2]"}, Text{"a split number", "[1 .5]"},
                                         Text{"a split sign", "[- 1]"}, Text{"a split literal", "[tr ue]"},
                                         Text{"two literals", "[true false]"},
                                         Text{"a byte-order mark after spaces", "  \xEF\xBB\xBF{}"},
                                         Text{"an unclosed string", "{ \"a\": \"b  }"}));

TEST(JsonReader, EveryShippedContentFileReadsAsTheLibraryReadsIt) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content")) {
        if (entry.path().extension() != ".json") continue;
        std::stringstream text;
        text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        Json doc;
        ASSERT_FALSE(parseJson(text.str(), doc)) << entry.path();
        EXPECT_EQ(doc, Json::parse(text.str())) << entry.path();
        ++files;
    }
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
    const auto problem = parseJson("{\n  \"a\": [ 1,\n    1e39 ]\n}", doc);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->path, "$.a[1]");
    EXPECT_EQ(problem->rule, "number out of range: 1e39");
}

}  // namespace
