#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class DebugWidgetKind { Button, ButtonWithInput, Label };
enum class LabelStyle { Normal, Warning };

// What a widget shows, as a developer panel or a test reads it.
struct DebugWidget {
    DebugWidgetKind kind = DebugWidgetKind::Button;
    std::string title;     // button text, or the label's title (may be empty)
    std::string inputHint; // buttons with an input field
    std::string inputText; // what the input field holds now
    std::string labelText; // what the label shows now
    LabelStyle style = LabelStyle::Normal;
};

// The widgets one debug page set up, kept as data. Values shown by inputs and labels are read
// from their sources when the screen is opened and on every Refresh; a press hands the input
// field's current text to its button.
class QuenkitDebugScreen {
public:
    QuenkitDebugScreen();

    // Set-up (called by the page)
    void AddButton(std::string title, std::function<void()> onPress);
    void AddButtonWithInput(std::string title, std::string inputHint, std::function<std::string()> inputValue,
                            std::function<void(std::string_view input)> onPress);
    void AddLabel(std::string title, std::function<std::string()> text, LabelStyle style);
    // Refreshes this screen; a page may keep it. Once the screen is gone it does nothing.
    std::function<void()> RefreshAction() const;

    // Use (developer panel, tests)
    std::span<const DebugWidget> Widgets() const;
    // The first widget with this title; a missing one is a programming error.
    std::size_t IndexOf(std::string_view title) const;
    void SetInputText(std::size_t index, std::string text);
    void Press(std::size_t index);
    void Refresh();

private:
    struct Actions {
        std::function<void()> press;
        std::function<void(std::string_view)> pressWithInput;
        std::function<std::string()> read;
    };
    struct State {
        std::vector<DebugWidget> widgets;
        std::vector<Actions> actions;
    };
    static void Refresh(State& state);

    // Shared so a kept refresh action can tell whether the screen still exists.
    std::shared_ptr<State> state;
};

} // namespace engine
