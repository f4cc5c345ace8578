#pragma once

#include "engine/core/Utf8.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A <link="id">...</link> span of a rich text, in displayed characters.
struct TextLink {
    std::string id;
    int firstCharacterIndex = 0;
    int characterCount = 0;

    bool Contains(int characterIndex) const {
        return characterIndex >= firstCharacterIndex && characterIndex < firstCharacterIndex + characterCount;
    }
};

// The displayed characters of a text (code points, markup removed) and its links.
struct ParsedRichText {
    std::u32string characters;
    std::vector<TextLink> links;
};

// Parses UTF-8 text. With richText, known tags (<b>, <color=#f00>, <size=40>, <link="id">, ...)
// are removed, <br> becomes a line break, <sprite=...> one placeholder character, and
// <noparse>...</noparse> is kept literally; unknown tags stay as text. Invalid UTF-8 bytes
// become U+FFFD. An unclosed link runs to the end of the text.
ParsedRichText ParseRichText(std::string_view text, bool richText);

} // namespace engine
