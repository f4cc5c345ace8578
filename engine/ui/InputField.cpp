/*
 * Filters, stores and shows a single line of text held as UTF-8 and edited by code point. Text set
 * from code goes through Filtered and Set, typed text through TypeText, and both ask Accepts about
 * one character at a time. After a change the display is updated before onValueChanged is raised,
 * so listeners see both in step. Typing and Backspace need focus, which DeactivateInputField ends
 * with onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Letters beyond ASCII count as letters: names and words are typed in every language.
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || c >= 0xC0;
}
bool Contains(std::u32string_view s, char32_t c) {
    return s.find(c) != std::u32string_view::npos;
}
} // namespace

bool InputField::Accepts(std::u32string_view current, char32_t c) const {
    // A single line: no line breaks, no control characters.
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
    case ContentType::Custom:
        return true;
    case ContentType::IntegerNumber:
        // A minus sign fits only at the start: "-5" passes, while in "5-" the sign is refused.
        return IsDigit(c) || (c == U'-' && current.empty());
    case ContentType::Pin:
        return IsDigit(c);
    case ContentType::DecimalNumber:
        // Point and comma share one allowance, so after "1.5" neither is accepted again.
        return IsDigit(c) || (c == U'-' && current.empty()) ||
               ((c == U'.' || c == U',') && !Contains(current, U'.') && !Contains(current, U','));
    case ContentType::Alphanumeric:
        return IsDigit(c) || IsLetter(c);
    case ContentType::Name:
        // A space may not come first or follow another space.
        return IsLetter(c) || c == U'\'' || c == U'-' ||
               (c == U' ' && !current.empty() && current.back() != U' ');
    case ContentType::EmailAddress:
        if (c == U'@') return !Contains(current, U'@');
        return IsDigit(c) || IsAsciiLetter(c) || Contains(U"!#$%&'*+-/=?^_`{|}~.", c);
    }
    return false;
}

std::string InputField::Filtered(std::string_view value) const {
    std::u32string accepted;
    for (char32_t c : DecodeUtf8(value)) {
        if (characterLimit > 0 && static_cast<int>(accepted.size()) >= characterLimit) break;
        // Each character is judged against what was kept so far, so "1-2" as an integer becomes
        // "12".
        if (Accepts(accepted, c)) accepted.push_back(c);
    }
    return EncodeUtf8(accepted);
}

void InputField::Set(std::string value, Notify notify) {
    std::string filtered = Filtered(value);
    // Text that is unchanged after filtering raises no signal and leaves the display alone.
    if (filtered == text) return;
    text = std::move(filtered);
    UpdateDisplay();
    if (notify == Notify::Yes) onValueChanged.Emit(text);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit = limit < 0 ? 0 : limit;
    // Runs the present text through the filter again: "hello" with a limit of 3 becomes "hel" and
    // raises onValueChanged.
    SetText(text);
}

void InputField::SetContentType(ContentType type) {
    contentType = type;
    SetText(text);
    // Set returns early when the text survives the new type, yet masking may have changed, as from
    // Standard to Password.
    UpdateDisplay();
}

void InputField::ActivateInputField() {
    if (!IsOperable() || readOnly) return;
    focused = true;
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the signal, so a listener that deactivates the field again does not raise
    // onEndEdit twice.
    focused = false;
    onEndEdit.Emit(text);
}

int InputField::TypeText(std::string_view typed) {
    if (!focused || readOnly) return 0;
    int taken = 0;
    for (char32_t c : DecodeUtf8(typed)) {
        // Decoded afresh for each character, because a listener of onValueChanged may have
        // replaced the text.
        std::u32string current = DecodeUtf8(text);
        if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
        // A refused character is skipped and the rest are still tried, whereas a full field ends
        // the loop.
        if (!Accepts(current, c)) continue;
        current.push_back(c);
        text = EncodeUtf8(current);
        ++taken;
        UpdateDisplay();
        onValueChanged.Emit(text);
    }
    return taken;
}

void InputField::Backspace() {
    if (!focused || readOnly || text.empty()) return;
    std::u32string current = DecodeUtf8(text);
    // Removes a whole code point, however many bytes it takes in UTF-8.
    current.pop_back();
    text = EncodeUtf8(current);
    UpdateDisplay();
    onValueChanged.Emit(text);
}

Text* InputField::TextComponent() const {
    return textComponent.Get();
}
Graphic* InputField::Placeholder() const {
    return placeholder.Get();
}

void InputField::SetTextComponent(Text* component) {
    textComponent = Handle<Text>(component);
    UpdateDisplay();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder = Handle<Graphic>(graphic);
    UpdateDisplay();
}

void InputField::UpdateDisplay() {
    if (Text* shown = textComponent.Get()) {
        // Markup typed by the player is shown as typed, never interpreted.
        shown->SetRichText(false);
        bool masked = contentType == ContentType::Password || contentType == ContentType::Pin;
        // One mask character per code point, not per byte: "añb" is four bytes but shows three.
        shown->SetText(masked ? EncodeUtf8(std::u32string(DecodeUtf8(text).size(), MaskCharacter)) : text);
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDisable() {
    // A field disabled while focused still ends its edit and raises onEndEdit.
    Selectable::OnDisable();
    DeactivateInputField();
}

} // namespace engine
