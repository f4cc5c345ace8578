#pragma once

#include <string>
#include <string_view>

#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

// A single-line text entry. A click focuses it; typed characters that the content type
// accepts are added up to the character limit, each raising OnValueChanged; submitting or
// losing focus raises OnEndEdit. Text set from code is cut to the limit and filtered the same
// way. The text component shows the text (masked for passwords and pins), the placeholder is
// enabled while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    static constexpr char32_t MaskCharacter = U'*';

    // Text
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { Set(std::move(value), Notify::Yes); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), Notify::No); }
    // Characters (code points); 0 means no limit.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return contentType; }
    void SetContentType(ContentType type);
    bool ReadOnly() const { return readOnly; }
    void SetReadOnly(bool value) { readOnly = value; }
    Signal<const std::string&>& OnValueChanged() { return onValueChanged; }
    Signal<const std::string&>& OnEndEdit() { return onEndEdit; }

    // Editing
    bool IsFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField(); // raises OnEndEdit when it was focused
    // Types characters into the focused field, one keystroke each; returns how many were taken.
    int TypeText(std::string_view typed);
    void Backspace();
    // Enter: ends the edit.
    void Submit() { DeactivateInputField(); }

    // Display
    Text* TextComponent() const;
    void SetTextComponent(Text* component);
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    enum class Notify { No, Yes };
    void Set(std::string value, Notify notify);
    // Whether a character may follow `current` at its end.
    bool Accepts(std::u32string_view current, char32_t c) const;
    std::string Filtered(std::string_view value) const;
    void UpdateDisplay();

    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    bool focused = false;
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
};

} // namespace engine
