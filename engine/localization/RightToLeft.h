#pragma once

#include <string>
#include <string_view>

namespace engine {

// Base direction of a line of text.
enum class TextDirection {
    Auto, // taken from the first strong letter (left-to-right when there is none)
    LeftToRight,
    RightToLeft,
};

// Reorders UTF-8 text from the order it is typed in into the left-to-right order a plain text
// renderer draws, following the bidirectional rules for one paragraph per line without explicit
// embeddings: runs of Hebrew and Arabic are reversed, numbers and Latin words inside them keep
// their own order, combining marks stay after their letters and brackets inside reversed runs
// are mirrored. Lines are split at line breaks and reordered one by one. Text that is not valid
// UTF-8 is returned unchanged.
// FIXME: Arabic letters are not shaped into their joined presentation forms; a renderer that
// does not shape shows them in their isolated forms.
std::string FixRightToLeft(std::string_view text, TextDirection direction = TextDirection::Auto);

// True when the text holds a Hebrew, Arabic or other right-to-left letter.
bool ContainsRightToLeft(std::string_view text);

} // namespace engine
