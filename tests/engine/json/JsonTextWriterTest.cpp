/*
 * Checks that JsonTextWriter, which appends JSON straight to a string, produces the same bytes as
 * building a Json tree and dumping it. The tree dump is the reference for escaping and numbers,
 * and JsonTreeWriter takes the same calls as the text writer for nested containers. A change in
 * how either side formats a value therefore shows up as a difference here.
 */
#include "engine/json/JsonTextWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/json/JsonTreeWriter.h"

using namespace engine;

namespace {
std::string Escaped(std::string_view text) {
    std::string out;
    JsonTextWriter::AppendEscaped(out, text);
    return out;
}
std::string Dumped(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}
} // namespace

TEST(JsonTextWriter, StringsMatchTheTreeDumpByteForByte) {
    // The malformed rows differ in where a sequence breaks, because that decides how many
    // replacement characters come out and whether the next byte is kept. In "\xe2\x28\xa1" the
    // middle byte is an ordinary "(" that has to survive.
    const std::string cases[] = {
        "",
        "plain ascii",
        "quote \" backslash \\ slash /",
        "\b\f\n\r\t",
        std::string("\x00\x01\x1f\x7f", 4),
        "caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x9a\x80", // 2, 3 and 4 byte sequences
        "\x80",                                      // lone continuation byte
        "\xff\xfe",                                  // bytes never used in UTF-8
        "\xe2\x28\xa1",                              // sequence broken by an ASCII byte
        "ab\xe2\x82",                                // sequence cut off by the end
        "\xc0\xaf",                                  // overlong slash
        "\xe0\x80\xaf",                              // overlong, three bytes
        "\xed\xa0\x80",                              // surrogate half
        "\xf4\x90\x80\x80",                          // above U+10FFFF
        "\xf0\x9f\x9a",                              // four-byte sequence cut short
    };
    for (const std::string& text : cases) {
        // PrintToString escapes unprintable bytes, so the trace stays readable for the malformed
        // rows.
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_EQ(Escaped(text), Dumped(text));
        // Whatever bytes went in, the escaped text has to be a JSON value that ParseJson accepts.
        EXPECT_TRUE(ParseJson(Escaped(text)));
    }
}

TEST(JsonTextWriter, NumbersMatchTheTreeDump) {
    // These values sit where formatting tends to differ: the sign of negative zero, the ".0" on
    // whole numbers, the switch to exponents, and a float widened to double, which needs more
    // digits than 0.1. JSON has no NaN or infinity, and the tree dumps both as null.
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              -1.5,
                              0.1,
                              static_cast<double>(0.1f),
                              1e20,
                              1e21,
                              1e-5,
                              123456789.125,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::denorm_min(),
                              std::nan(""),
                              std::numeric_limits<double>::infinity()};
    for (double value : doubles) {
        SCOPED_TRACE(value);
        std::string text;
        // The writer appends to the caller's string, and a lone value is complete as soon as the
        // call returns.
        JsonTextWriter(text).Float(value);
        EXPECT_EQ(text, Json(value).dump());
    }
    std::string text;
    JsonTextWriter writer(text);
    writer.BeginArray();
    // No single 64-bit type holds both extremes, so the smallest signed and the largest unsigned
    // value go through separate methods.
    writer.Integer(std::numeric_limits<std::int64_t>::min());
    writer.Unsigned(std::numeric_limits<std::uint64_t>::max());
    writer.Integer(0);
    writer.EndArray();
    EXPECT_EQ(text, Json::array({std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::uint64_t>::max(), 0})
                        .dump());
}

TEST(JsonTextWriter, NestedContainersGetCommasOnlyBetweenValues) {
    std::string text;
    JsonTextWriter writer(text);
    JsonTreeWriter tree;
    // Sends one step to both writers. The steps take auto& so that the same call compiles for
    // either type, and neither output can drift from the other through a forgotten call.
    auto both = [&](auto&& step) {
        step(writer);
        step(tree);
    };
    both([](auto& w) { w.BeginObject(); });
    both([](auto& w) { w.Key("a"); });
    both([](auto& w) { w.BeginArray(); });
    both([](auto& w) { w.EndArray(); });
    // This key follows a container that has just closed empty, so it needs a comma although
    // nothing was written inside that container.
    both([](auto& w) { w.Key("b"); });
    both([](auto& w) { w.BeginArray(); });
    both([](auto& w) { w.BeginObject(); });
    both([](auto& w) { w.EndObject(); });
    both([](auto& w) { w.Null(); });
    // Raw inserts a finished tree as one value: it gets a comma before it like the null ahead of
    // it, and its own inner commas are left to its content.
    both([](auto& w) { w.Raw(Json::parse(R"({"x":[1,2]})")); });
    both([](auto& w) { w.EndArray(); });
    both([](auto& w) { w.Key("c"); });
    both([](auto& w) { w.String("d"); });
    both([](auto& w) { w.EndObject(); });
    EXPECT_EQ(text, R"({"a":[],"b":[{},null,{"x":[1,2]}],"c":"d"})");
    // The literal above fixes the exact text; this line shows that the tree built from the same
    // steps dumps to it as well. Take comes after the outermost EndObject, when the tree is
    // complete.
    EXPECT_EQ(tree.Take().dump(), text);
}
