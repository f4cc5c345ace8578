/*
 * Appends compact JSON to a caller's string as the calls arrive, with no tree in between. The flag
 * needComma is the only state: Separate reads and sets it before a value, Key clears it so that
 * the member's value follows the colon directly, and the End calls set it because a closed
 * container is itself a value of its parent. Nesting is not recorded, so correct pairing rests on
 * the caller. Strings and keys both go through AppendEscaped, which copies valid runs whole.
 */
#include "engine/json/JsonTextWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {

void JsonTextWriter::Null() {
    Separate();
    out.append("null");
}

void JsonTextWriter::Bool(bool value) {
    Separate();
    out.append(value ? "true" : "false");
}

void JsonTextWriter::Integer(std::int64_t value) {
    Separate();
    // The longest 64-bit value takes 20 characters, a sign and 19 digits, so to_chars cannot run
    // out of room and its error code needs no test.
    std::array<char, 24> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void JsonTextWriter::Unsigned(std::uint64_t value) {
    Separate();
    std::array<char, 24> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void JsonTextWriter::Float(double value) {
    Separate();
    if (!std::isfinite(value)) {
        out.append("null"); // as a tree dump writes NaN and infinities
        return;
    }
    // The tree's own shortest round-trip formatting, so both paths give the same text.
    std::array<char, 64> buffer;
    // Needs a finite value, hence the test above. It returns the end of the text and writes no
    // terminator. A whole number keeps its fraction: 3 is written as 3.0.
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), end);
}

void JsonTextWriter::String(std::string_view value) {
    Separate();
    AppendEscaped(out, value);
}

void JsonTextWriter::Raw(const Json& value) {
    Separate();
    out.append(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonTextWriter::BeginObject() {
    Separate();
    out.push_back('{');
    needComma = false;
}

void JsonTextWriter::Key(std::string_view key) {
    // Separate would leave needComma set and put a comma after the colon. For {"a":1,"b":2} the
    // value 1 sets the flag, Key("b") writes the comma and clears it, and 2 follows without one.
    if (needComma) out.push_back(',');
    AppendEscaped(out, key);
    out.push_back(':');
    needComma = false;
}

void JsonTextWriter::EndObject() {
    out.push_back('}');
    needComma = true;
}

void JsonTextWriter::BeginArray() {
    Separate();
    out.push_back('[');
    needComma = false;
}

void JsonTextWriter::EndArray() {
    out.push_back(']');
    needComma = true;
}

namespace {

// Length of the valid UTF-8 sequence at the start of `s` (1 to 4), or the negated count of
// bytes that began a sequence before it broke off (at least 1).
int Utf8Sequence(std::string_view s) {
    // The caller must pass at least one byte.
    const auto lead = static_cast<unsigned char>(s[0]);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= s.size()) return -i;
        const auto byte = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        // The offending byte is not counted, so it is read again as a possible start: E2 82 41
        // gives -2, one replacement for two bytes, and then a plain "A".
        if (byte < min || byte > max) return -i;
    }
    return length;
}

} // namespace

void JsonTextWriter::AppendEscaped(std::string& output, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    output.push_back('"');
    // Start of the run not yet copied; what lies before it is already in the output, escaped or
    // replaced where needed.
    std::size_t plainStart = 0;
    auto flushPlain = [&](std::size_t upTo) { output.append(text.data() + plainStart, upTo - plainStart); };
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const int sequence = Utf8Sequence(text.substr(i));
            if (sequence > 0) {
                i += static_cast<std::size_t>(sequence);
                continue;
            }
            flushPlain(i);
            output.append("\xEF\xBF\xBD");
            i += static_cast<std::size_t>(-sequence);
            plainStart = i;
            continue;
        }
        flushPlain(i);
        switch (c) {
        case '"':
            output.append("\\\"");
            break;
        case '\\':
            output.append("\\\\");
            break;
        case '\b':
            output.append("\\b");
            break;
        case '\t':
            output.append("\\t");
            break;
        case '\n':
            output.append("\\n");
            break;
        case '\f':
            output.append("\\f");
            break;
        case '\r':
            output.append("\\r");
            break;
        default:
            output.append("\\u00");
            output.push_back(Hex[c >> 4]);
            output.push_back(Hex[c & 0xF]);
            break;
        }
        ++i;
        plainStart = i;
    }
    flushPlain(text.size());
    output.push_back('"');
}

} // namespace engine
