/*
 * Checks ParseJson, which turns text into a Json tree or returns an error whose message says where
 * the text went wrong. The tests cover accepted text, malformed text, nesting around MaxJsonDepth
 * and NUL bytes, and compare finished trees with those of Json::parse. Most are table driven: a
 * row gives a name for the trace, the input and a fragment that the message must contain. Columns
 * count from 1 and byte offsets from 0, so a wrong expectation is usually off by one between the
 * two. NestedObjects builds the deep inputs that several tests share.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using namespace engine;

// Dumping the tree must give back the input exactly, so "b" stays ahead of "a" and members are not
// sorted by key.
TEST(ParseJson, ParsesObjectsInOrder) {
    auto parsed = ParseJson(R"({"b":1,"a":[true,null,"x"],"c":{"d":2.5}})");
    ASSERT_TRUE(parsed) << parsed.ErrorMessage();
    EXPECT_EQ(parsed.Value().dump(), R"({"b":1,"a":[true,null,"x"],"c":{"d":2.5}})");
}

TEST(ParseJson, MalformedTextIsAnErrorWithItsPosition) {
    std::string binary;
    for (int i = 0; i < 256; ++i)
        binary.push_back(static_cast<char>((i * 37) & 0xFF));
    struct Case {
        const char* name;
        std::string text;
        const char* position; // expected in the message; null when there is no single place
    };
    // When text ends too early, the column is one past its last byte: {"coinsAmount":5 has 16
    // bytes and is reported at column 17. Text that should not be there is reported at its first
    // byte, such as the x at column 9 of {"a":1} x. The NUL row passes a length because a string
    // built from a plain literal would stop at the NUL.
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
        // ASSERT_NO_THROW runs its statement in a scope of its own, so the result is put into an
        // optional declared outside it and can still be read by the checks below.
        std::optional<Result<Json>> parsed;
        ASSERT_NO_THROW(parsed.emplace(ParseJson(c.text)));
        ASSERT_FALSE(*parsed);
        EXPECT_NE(parsed->ErrorMessage().find("malformed JSON"), std::string::npos) << parsed->ErrorMessage();
        if (c.position) {
            EXPECT_NE(parsed->ErrorMessage().find(c.position), std::string::npos) << parsed->ErrorMessage();
        }
    }
}

// The 20000 levels must stay within MaxJsonDepth; lowering the limit under that number makes this
// test fail.
TEST(ParseJson, DeeplyNestedValidTextParses) {
    const std::string text = std::string(20000, '[') + std::string(20000, ']');
    auto parsed = ParseJson(text);
    ASSERT_TRUE(parsed) << parsed.ErrorMessage();
    EXPECT_TRUE(parsed.Value().is_array());
}

namespace {
// `levels` objects, each holding the next one and a second member after it, so that an
// ordered object grows once its first member is built.
std::string NestedObjects(std::size_t levels) {
    std::string text;
    text.reserve(levels * 12);
    for (std::size_t i = 0; i < levels; ++i)
        text += R"({"a":)";
    text += "1";
    for (std::size_t i = 0; i < levels; ++i)
        text += R"(,"b":2})";
    return text;
}
} // namespace

TEST(ParseJson, TextNestedDeeperThanTheLimitIsAnErrorAtTheBracketTooMany) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t refusedAt; // byte offset of the bracket one level too deep
    };
    const std::size_t limit = MaxJsonDepth;
    // Objects and arrays alternate, starting with an object, so two levels take 5 + 1 = 6 bytes.
    // The bracket after an even number of levels is therefore at limit / 2 * 6. None of these
    // brackets is closed, yet the depth error has to be the one reported.
    std::string mixed;
    for (std::size_t i = 0; i < 150000; ++i)
        mixed += i % 2 ? R"([)" : R"({"k":)";
    // With limit brackets accepted at offsets 0 to limit - 1, the first refused array bracket is
    // at offset limit. For objects the same count is multiplied by the 5 bytes of {"a":.
    const Case cases[] = {
        {"arrays one level too deep", std::string(limit + 1, '[') + std::string(limit + 1, ']'), limit},
        {"objects 100k deep", NestedObjects(100000), limit * 5},
        {"objects 300k deep", NestedObjects(300000), limit * 5},
        {"unclosed arrays 300k deep", std::string(300000, '['), limit},
        {"objects and arrays in turn", mixed, limit / 2 * 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = ParseJson(c.text);
        ASSERT_FALSE(parsed);
        // Column and byte name the same place from different bases: offset 10 reads as "column 11
        // (byte 10)".
        const std::string position = Str("line 1, column ", c.refusedAt + 1, " (byte ", c.refusedAt, ")");
        EXPECT_NE(parsed.ErrorMessage().find(position), std::string::npos) << parsed.ErrorMessage();
        EXPECT_NE(parsed.ErrorMessage().find(Str("nested deeper than ", limit, " levels")), std::string::npos)
            << parsed.ErrorMessage();
    }
}

TEST(ParseJson, TextAtTheDepthLimitParsesWithoutCopyingItsValues) {
    // Objects that grow after their first member was built: a tree builder that copies it
    // recurses through the whole depth.
    auto parsed = ParseJson(NestedObjects(MaxJsonDepth));
    ASSERT_TRUE(parsed) << parsed.ErrorMessage();
    // The walk follows a pointer down the "a" members in a loop, so checking the tree needs no
    // recursion. It ends at the innermost value, the number 1, which is not an object; depth then
    // equals the count of objects passed.
    const Json* level = &parsed.Value();
    std::size_t depth = 0;
    while (level->is_object()) {
        ASSERT_EQ(level->size(), 2u);
        EXPECT_EQ((*level)["b"], 2);
        level = &(*level)["a"];
        ++depth;
    }
    EXPECT_EQ(depth, MaxJsonDepth);
    EXPECT_EQ(*level, 1);

    // Brackets inside strings are text, not nesting.
    const std::string brackets = "\"" + std::string(MaxJsonDepth * 2, '[') + "\\\"{\"";
    auto text = ParseJson(brackets);
    ASSERT_TRUE(text) << text.ErrorMessage();
    // The escaped quote decodes to one character and the { after it is still inside the string,
    // hence the + 2. A depth count that took that quote for the end of the string, or counted the
    // brackets in it, would refuse this text.
    EXPECT_EQ(text.Value().get_ref<const std::string&>().size(), MaxJsonDepth * 2 + 2);
}

TEST(ParseJson, ANulByteAnywhereIsAnErrorAtItsPlace) {
    struct Case {
        const char* name;
        std::string text;
        const char* position;
    };
    // The lengths are written out because the literals contain NULs. In the first row a complete
    // object fills bytes 0 to 6, so the NUL is byte 7 and column 8; what precedes it is valid
    // JSON, and the text must still be refused.
    const Case cases[] = {
        {"after the value", std::string("{\"a\":1}\0{\"a\":2}", 15), "line 1, column 8 (byte 7)"},
        {"after the value, then garbage", std::string("[1]\0garbage", 11), "line 1, column 4"},
        {"inside a string", std::string("{\"a\":\"x\0y\"}", 11), "line 1, column 8"},
        {"at the start", std::string("\0{}", 3), "line 1, column 1"},
        {"on a later line", std::string("{\n\"a\":1\n}\n\0", 11), "line 4, column 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = ParseJson(c.text);
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.ErrorMessage().find(c.position), std::string::npos) << parsed.ErrorMessage();
        EXPECT_NE(parsed.ErrorMessage().find("NUL byte"), std::string::npos) << parsed.ErrorMessage();
    }
}

TEST(ParseJson, TreesAreTheSameAsTheLibrarysOwnParserBuilds) {
    std::string wide = "{";
    for (int i = 0; i < 300; ++i)
        wide += Str(i ? "," : "", "\"k", i % 200, "\":", i); // keys 0..99 given twice
    wide += "}";
    // Json::parse serves as the reference for cases that are easy to get subtly wrong: repeated
    // keys with scalar or object values, integers at both ends of the 64-bit ranges, surrogate
    // pairs, an empty key and blanks around a value. In wide, k0 is given as 0 and again as 200.
    const std::string texts[] = {
        R"({"b":1,"a":[true,null,"x"],"c":{"d":2.5}})",
        R"({"a":1,"b":2,"a":3})",
        R"({"a":{"x":1},"a":{"y":2},"b":[],"c":{}})",
        R"([1,-2,18446744073709551615,-9223372036854775808,1.5e300,"\u00e9\ud83d\ude00",{"":null}])",
        R"("text")",
        " 42 ",
        wide,
        NestedObjects(50),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        auto parsed = ParseJson(text);
        ASSERT_TRUE(parsed) << parsed.ErrorMessage();
        const Json expected = Json::parse(text);
        // Comparing the dumps also pins the order of members and the way numbers are written.
        EXPECT_EQ(parsed.Value().dump(), expected.dump());
        EXPECT_EQ(parsed.Value(), expected);
    }
}
