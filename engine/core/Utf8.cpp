/*
 * Converts between UTF-8 bytes and code points. Both decoders walk the text with DecodeUtf8At,
 * which reports a length to advance by or 0 for bad bytes; the strict one gives up there, the
 * lenient one substitutes and moves on. Encoding appends one code point at a time.
 */
#include "engine/core/Utf8.h"

namespace engine {

// The caller must keep i below text.size(). On a return of 0, codePoint is left untouched.
int DecodeUtf8At(std::string_view text, std::size_t i, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07u;
    } else {
        // A continuation byte (0x80 to 0xBF) or a lead of 0xF8 and above cannot start a sequence.
        return 0;
    }
    // A sequence cut off by the end of the text is rejected before its missing bytes are read.
    if (text.size() - i < static_cast<std::size_t>(length)) return 0;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = (c << 6) | (next & 0x3Fu);
    }
    constexpr char32_t MinimumForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by length. C0 80 decodes to 0, below the two-byte minimum of 0x80, so
    // it is refused as overlong.
    if (c < MinimumForLength[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    codePoint = c;
    return length;
}

bool TryDecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const int length = DecodeUtf8At(text, i, c);
        if (length == 0) {
            out.clear();
            return false;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const int length = DecodeUtf8At(text, i, c);
        out.push_back(length == 0 ? ReplacementCharacter : c);
        // Skips a single byte after a failure so that valid text right behind it survives: E2 82
        // 41 gives two replacement characters, then 'A'.
        i += static_cast<std::size_t>(length == 0 ? 1 : length);
    }
    return out;
}

// The lead byte marks the length and holds the top bits; six bits go in each following byte. 0xE9
// becomes C3 A9.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // A lower bound: text beyond ASCII needs more bytes and makes the string grow.
    out.reserve(text.size());
    for (char32_t c : text)
        AppendUtf8(c, out);
    return out;
}

} // namespace engine
