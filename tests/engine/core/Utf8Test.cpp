#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf8, StrictAndLenientDecodingAgreeOnValidTextAndDifferOnBadBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
        std::u32string lenient;
    };
    const Case cases[] = {
        {"ascii", "ab", true, U"ab"},
        {"two to four bytes", "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", true, U"\u00E9\u3042\U0001F600"},
        {"overlong slash", "\xC0\xAF", false, U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", false, U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut off", "a\xE3\x81", false, U"a\uFFFD\uFFFD"},
        {"stray continuation", "\x80z", false, U"\uFFFDz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::u32string strict = U"x";
        EXPECT_EQ(TryDecodeUtf8(c.bytes, strict), c.valid);
        EXPECT_EQ(strict.empty(), !c.valid || c.bytes.empty());
        EXPECT_EQ(DecodeUtf8(c.bytes), c.lenient);
        if (c.valid) {
            EXPECT_EQ(EncodeUtf8(strict), c.bytes);
        }
    }
}
