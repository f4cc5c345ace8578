#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

TEST(ParseJson, ParsesObjectsInOrder) {
    auto parsed = ParseJson(R"({"b":1,"a":[true,null,"x"],"c":{"d":2.5}})");
    ASSERT_TRUE(parsed) << parsed.ErrorMessage();
    EXPECT_EQ(parsed.Value().dump(), R"({"b":1,"a":[true,null,"x"],"c":{"d":2.5}})");
}

TEST(ParseJson, MalformedTextIsAnErrorWithItsPosition) {
    std::string binary;
    for (int i = 0; i < 256; ++i) binary.push_back(static_cast<char>((i * 37) & 0xFF));
    struct Case {
        const char* name;
        std::string text;
        const char* position;  // expected in the message; null when there is no single place
    };
    const Case cases[] = {
        {"empty", "", "line 1, column 1"},
        {"blank", "  \n ", "line 2"},
        {"truncated object", R"({"coinsAmount":5)", "line 1, column 17"},
        {"truncated key", R"({"coins)", "line 1"},
        {"truncated literal", "tru", "line 1"},
        {"trailing comma", "[1,2,]", "line 1, column 6"},
        {"trailing garbage", R"({"a":1} x)", "line 1, column 9"},
        {"second value", R"({"a":1}{"b":2})", "line 1, column 8"},
        {"single quotes", "{'a':1}", "line 1, column 2"},
        {"unterminated string", "\"abc", "line 1"},
        {"control character in string", "\"a\x01z\"", "line 1"},
        {"error on a later line", "{\n  \"a\": 1,\n  \"b\": }", "line 3, column 8"},
        {"binary bytes", binary, "line 1"},
        {"nul bytes", std::string("{\0}", 3), "line 1, column 2"},
        {"number too large", "1e400", nullptr},
        {"deep unclosed nesting", std::string(100000, '['), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Result<Json>> parsed;
        ASSERT_NO_THROW(parsed.emplace(ParseJson(c.text)));
        ASSERT_FALSE(*parsed);
        EXPECT_NE(parsed->ErrorMessage().find("malformed JSON"), std::string::npos) << parsed->ErrorMessage();
        if (c.position) {
            EXPECT_NE(parsed->ErrorMessage().find(c.position), std::string::npos) << parsed->ErrorMessage();
        }
    }
}

TEST(ParseJson, DeeplyNestedValidTextParses) {
    const std::string text = std::string(20000, '[') + std::string(20000, ']');
    auto parsed = ParseJson(text);
    ASSERT_TRUE(parsed) << parsed.ErrorMessage();
    EXPECT_TRUE(parsed.Value().is_array());
}
