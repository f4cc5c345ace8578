#pragma once

#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Text;

// A list of options with one chosen. A click opens the list (IsExpanded); choosing an item of
// the open list sets the value and closes it. The caption shows the chosen option.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image; // sprite name
    };

    // Options
    const std::vector<OptionData>& Options() const { return options; }
    void SetOptions(std::vector<OptionData> value);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& items);
    void ClearOptions();

    // Value: an index into Options, clamped to it (0 with no options).
    int Value() const { return value; }
    void SetValue(int index) { Set(index, Notify::Yes); }
    void SetValueWithoutNotify(int index) { Set(index, Notify::No); }
    Signal<int>& OnValueChanged() { return onValueChanged; }

    // Caption
    Text* CaptionText() const;
    void SetCaptionText(Text* text);
    Image* CaptionImage() const;
    void SetCaptionImage(Image* image);
    void RefreshShownValue();

    // The open list
    bool IsExpanded() const { return expanded; }
    void Show();
    void Hide();
    // Chooses an item of the open list, as a tap on it does; false when the list is closed or
    // the index is not an option.
    bool SelectItem(int index);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    enum class Notify { No, Yes };
    void Set(int index, Notify notify);
    int Clamp(int index) const;

    std::vector<OptionData> options;
    int value = 0;
    bool expanded = false;
    Handle<Text> captionText;
    Handle<Image> captionImage;
    Signal<int> onValueChanged;
};

} // namespace engine
