/*
 * Holds a label's source string, turns it into displayed code points and links with ParseRichText,
 * and answers geometry, link, reveal and animation queries from that result. Reparse is where the
 * parsed text is rebuilt, and it resizes the animation list with it, so one character index serves
 * both. Hit testing runs from screen point to local point to character to link, with CharacterRect
 * supplying the boxes. Changes of content or font size mark the layout dirty, because the
 * preferred size depends on them.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Require.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
bool IsWhiteSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x00A0 || c == 0x3000 || c == 0x200B;
}
} // namespace

// Setting an equal string returns early, so the per-character animation survives; a different one
// resets it.
void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Reparse();
    SetLayoutDirty();
}

void Text::SetFontSize(float size) {
    // NaN is ignored, since it would spread into every width and height computed from the size. A
    // negative size becomes 0.
    if (size == fontSize || std::isnan(size)) return;
    fontSize = std::max(0.0f, size);
    SetLayoutDirty();
}

void Text::SetRichText(bool value) {
    if (value == richText) return;
    richText = value;
    Reparse();
    SetLayoutDirty();
}

void Text::Reparse() {
    parsed = ParseRichText(text, richText);
    animation.assign(parsed.characters.size(), CharacterAnimation{});
}

// The text and the rich-text flag stay as they are and the layout is not marked dirty; callers see
// reset animation and a higher update count.
void Text::ForceMeshUpdate() {
    Reparse();
    ++meshUpdates;
}

char32_t Text::CharacterAt(int index) const {
    Require(index >= 0 && index < CharacterCount(), "Text::CharacterAt index out of range");
    return parsed.characters[static_cast<std::size_t>(index)];
}

std::string Text::DisplayedText() const {
    return EncodeUtf8(parsed.characters);
}

// Links are tried in stored order, so the first one that contains the character wins.
int Text::FindLinkAtCharacter(int characterIndex) const {
    for (std::size_t i = 0; i < parsed.links.size(); ++i)
        if (parsed.links[i].Contains(characterIndex)) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> Text::LinkIdAtCharacter(int characterIndex) const {
    int link = FindLinkAtCharacter(characterIndex);
    if (link < 0) return std::nullopt;
    return parsed.links[static_cast<std::size_t>(link)].id;
}

// Counts breaks plus one: "a\n" has two lines, and an empty text still has one, which is why
// PreferredHeight handles empty text separately.
int Text::LineCount() const {
    return 1 + static_cast<int>(std::count(parsed.characters.begin(), parsed.characters.end(), U'\n'));
}

// The widest line decides, and breaks take no width: "ab\ncde" at size 10 gives 3 x 10 x 0.5 = 15.
float Text::PreferredWidth() const {
    int widest = 0, current = 0;
    for (char32_t c : parsed.characters) {
        if (c == U'\n') {
            current = 0;
            continue;
        }
        widest = std::max(widest, ++current);
    }
    return static_cast<float>(widest) * fontSize * CharacterWidthFactor;
}

float Text::PreferredHeight() const {
    if (parsed.characters.empty()) return 0.0f;
    return static_cast<float>(LineCount()) * fontSize * LineHeightFactor;
}

Rect Text::CharacterRect(int index) const {
    Require(index >= 0 && index < CharacterCount(), "Text::CharacterRect index out of range");
    const float advance = fontSize * CharacterWidthFactor;
    const float lineHeight = fontSize * LineHeightFactor;
    // Line and column of the character, and the length of its line.
    int line = 0, column = 0, lineStart = 0;
    for (int i = 0; i < index; ++i)
        if (parsed.characters[static_cast<std::size_t>(i)] == U'\n') {
            ++line;
            lineStart = i + 1;
        }
    column = index - lineStart;
    int lineLength = 0;
    for (int i = lineStart; i < CharacterCount() && parsed.characters[static_cast<std::size_t>(i)] != U'\n';
         ++i)
        ++lineLength;

    Rect area = GetRectTransform().GetRect();
    float blockHeight = static_cast<float>(LineCount()) * lineHeight;
    float top = area.YMax() - AlignmentOnAxis(alignment, 1) * (area.height - blockHeight);
    float left =
        area.XMin() + AlignmentOnAxis(alignment, 0) * (area.width - static_cast<float>(lineLength) * advance);
    // A line break keeps a place at the end of its line but gets zero width.
    bool lineBreak = parsed.characters[static_cast<std::size_t>(index)] == U'\n';
    return {left + static_cast<float>(column) * advance, top - static_cast<float>(line + 1) * lineHeight,
            lineBreak ? 0.0f : advance, lineHeight};
}

// Returns the lowest matching index. Each CharacterRect call rescans the text, so the cost grows
// with the square of its length.
int Text::FindCharacterAtLocalPoint(Vector2 localPoint) const {
    for (int i = 0; i < CharacterCount(); ++i)
        if (CharacterRect(i).Contains(localPoint)) return i;
    return -1;
}

int Text::FindIntersectingLink(Vector2 screenPoint, Camera* camera) const {
    std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint, camera);
    if (!local) return -1;
    int character = FindCharacterAtLocalPoint(*local);
    return character < 0 ? -1 : FindLinkAtCharacter(character);
}

int Text::VisibleCharacterCount() const {
    return std::min(maxVisibleCharacters, CharacterCount());
}

// An index out of range answers false here, where CharacterAt and CharacterState call Require.
// Animated alpha plays no part in the answer.
bool Text::IsCharacterVisible(int index) const {
    if (index < 0 || index >= VisibleCharacterCount()) return false;
    return !IsWhiteSpace(parsed.characters[static_cast<std::size_t>(index)]);
}

const Text::CharacterAnimation& Text::CharacterState(int index) const {
    Require(index >= 0 && index < CharacterCount(), "Text::CharacterState index out of range");
    return animation[static_cast<std::size_t>(index)];
}

Text::CharacterAnimation& Text::EditableState(int index) {
    Require(index >= 0 && index < CharacterCount(), "Text character index out of range");
    return animation[static_cast<std::size_t>(index)];
}

void Text::SetCharacterOffset(int index, Vector2 offset) {
    EditableState(index).offset = offset;
}
// Alpha is limited to 0..1, while offset and scale are stored as given.
void Text::SetCharacterAlpha(int index, float alpha) {
    EditableState(index).alpha = Mathf::Clamp01(alpha);
}
void Text::SetCharacterScale(int index, float scale) {
    EditableState(index).scale = scale;
}

void Text::ResetCharacterAnimation() {
    animation.assign(parsed.characters.size(), CharacterAnimation{});
}

} // namespace engine
