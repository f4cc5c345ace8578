/*
 * Keeps a chosen index, the caption that shows it and the open state of the list consistent. Value
 * changes go through Set, which clamps, refreshes the caption and then notifies if asked. Edits to
 * the options keep the index valid without emitting a signal. A click toggles the list, and
 * SelectItem accepts a choice only while it is open.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

int Dropdown::Clamp(int index) const {
    if (options.empty()) return 0;
    return Mathf::Clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::Set(int index, Notify notify) {
    int clamped = Clamp(index);
    // Choosing the current option again emits nothing, but the caption is still refreshed because
    // the option's content may have been replaced.
    if (clamped == value) {
        RefreshShownValue();
        return;
    }
    value = clamped;
    RefreshShownValue();
    // Emitted last, so listeners already see the new value and caption.
    if (notify == Notify::Yes) onValueChanged.Emit(value);
}

void Dropdown::SetOptions(std::vector<OptionData> items) {
    options = std::move(items);
    // Runs after the list is replaced because Clamp reads its size: value 4 with three new options
    // becomes 2, silently.
    SetValueWithoutNotify(value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        options.push_back({t, {}});
    // Appending never invalidates the index, but on an empty list option 0 now exists and has to
    // be shown.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& items) {
    options.insert(options.end(), items.begin(), items.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

Text* Dropdown::CaptionText() const {
    return captionText.Get();
}
Image* Dropdown::CaptionImage() const {
    return captionImage.Get();
}

void Dropdown::SetCaptionText(Text* text) {
    captionText = Handle<Text>(text);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    captionImage = Handle<Image>(image);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Indexing is in range because each edit of the options clamps or resets `value` before this
    // runs; an empty list clears the caption instead.
    const OptionData* shown = options.empty() ? nullptr : &options[static_cast<std::size_t>(value)];
    if (Text* caption = captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage.Get()) {
        image->SetSprite(shown ? shown->image : std::string());
        // An option without a sprite name hides the caption image.
        image->SetEnabled(shown && !shown->image.empty());
    }
}

void Dropdown::Show() {
    if (!IsOperable() || options.empty()) return;
    expanded = true;
}

void Dropdown::Hide() {
    expanded = false;
}

bool Dropdown::SelectItem(int index) {
    if (!expanded || index < 0 || index >= static_cast<int>(options.size())) return false;
    // Listeners run before Hide, so they still see the list as expanded.
    SetValue(index);
    Hide();
    return true;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsOperable()) return;
    if (expanded)
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    expanded = false;
}

} // namespace engine
