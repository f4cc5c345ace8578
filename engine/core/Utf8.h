#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Decodes the code point starting at text[i]. Returns its length in bytes (1 to 4), or 0 when
// the bytes there are not a valid sequence (overlong forms, surrogates and values past
// U+10FFFF included).
int DecodeUtf8At(std::string_view text, std::size_t i, char32_t& codePoint);

// Strict: false (and out cleared) when the text is not valid UTF-8.
bool TryDecodeUtf8(std::string_view text, std::u32string& out);
// Lenient: every byte that does not start a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

void AppendUtf8(char32_t codePoint, std::string& out);
std::string EncodeUtf8(std::u32string_view text);

} // namespace engine
