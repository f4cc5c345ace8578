#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A UI text label with rich-text markup, links, per-character reveal and per-character animation.
//
// Characters are the displayed code points after markup is removed; indexes below count them.
// Nothing is drawn, so geometry follows a simple fixed-advance font: every character advances
// CharacterWidthFactor x FontSize, lines are LineHeightFactor x FontSize apart, lines break only
// at line breaks, and the block is placed in the rectangle by Alignment. That is what link
// finding and the preferred layout size use.
class Text : public Graphic, public ILayoutElement {
public:
    static constexpr float CharacterWidthFactor = 0.5f;
    static constexpr float LineHeightFactor = 1.2f;
    static constexpr int UnlimitedVisibleCharacters = 99999;

    // Per-character animation state on top of the laid-out character.
    struct CharacterAnimation {
        Vector2 offset;     // canvas units from the character's place
        float alpha = 1.0f; // multiplies the text colour's alpha
        float scale = 1.0f;
    };

    // Content
    const std::string& GetText() const { return text; }
    void SetText(std::string value); // parses markup and resets per-character animation
    const std::string& Font() const { return font; }
    void SetFont(std::string fontName) { font = std::move(fontName); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { alignment = value; }
    bool RichText() const { return richText; }
    void SetRichText(bool value);

    // Parsed text
    int CharacterCount() const { return static_cast<int>(parsed.characters.size()); }
    char32_t CharacterAt(int index) const; // Require: index in range
    std::string DisplayedText() const;     // markup removed, UTF-8
    const std::vector<TextLink>& Links() const { return parsed.links; }
    // The id of the link that contains a character, if any.
    std::optional<std::string> LinkIdAtCharacter(int characterIndex) const;
    // Index into Links() of the link containing a character, or -1.
    int FindLinkAtCharacter(int characterIndex) const;

    // Geometry
    // A character's box in the text's local space (before animation).
    Rect CharacterRect(int index) const; // Require: index in range
    // The character whose box contains a local point, or -1.
    int FindCharacterAtLocalPoint(Vector2 localPoint) const;
    // Index into Links() of the link under a screen point seen through the camera (none for
    // overlay canvases), or -1.
    int FindIntersectingLink(Vector2 screenPoint, Camera* camera) const;

    // Reveal and animation
    int MaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters = count < 0 ? 0 : count; }
    int VisibleCharacterCount() const;
    // Revealed and not white space.
    bool IsCharacterVisible(int index) const;
    const CharacterAnimation& CharacterState(int index) const; // Require: index in range
    void SetCharacterOffset(int index, Vector2 offset);
    void SetCharacterAlpha(int index, float alpha);
    void SetCharacterScale(int index, float scale);
    void ResetCharacterAnimation();
    // Regenerates the text's characters from its text, dropping per-character animation.
    void ForceMeshUpdate();
    int MeshUpdateCount() const { return meshUpdates; }

    // Layout: the size of the unwrapped block.
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;

private:
    void Reparse();
    CharacterAnimation& EditableState(int index);
    int LineCount() const;

    std::string text;
    std::string font;
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    int maxVisibleCharacters = UnlimitedVisibleCharacters;
    ParsedRichText parsed;
    std::vector<CharacterAnimation> animation; // one per character
    int meshUpdates = 0;
};

} // namespace engine
