/*
 * Keeps the widgets of a debug page as plain data in one vector and their callbacks in a second,
 * where equal indices belong together. The Add methods push to both, so an index from IndexOf
 * serves SetInputText and Press alike. Both vectors sit in one shared State, which Press and a
 * running refresh action hold on to while callbacks run.
 */
#include "engine/sdk/QuenkitDebugScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Require.h"

namespace engine {

QuenkitDebugScreen::QuenkitDebugScreen() : state(std::make_shared<State>()) {}

void QuenkitDebugScreen::AddButton(std::string title, std::function<void()> onPress) {
    state->widgets.push_back(DebugWidget{DebugWidgetKind::Button, std::move(title)});
    state->actions.push_back(Actions{std::move(onPress), {}, {}});
}

void QuenkitDebugScreen::AddButtonWithInput(std::string title, std::string inputHint,
                                            std::function<std::string()> inputValue,
                                            std::function<void(std::string_view input)> onPress) {
    DebugWidget widget{DebugWidgetKind::ButtonWithInput, std::move(title), std::move(inputHint)};
    // Read once here so the field is filled before the first Refresh. Without a source it starts
    // empty, and later refreshes leave it alone.
    if (inputValue) widget.inputText = inputValue();
    state->widgets.push_back(std::move(widget));
    state->actions.push_back(Actions{{}, std::move(onPress), std::move(inputValue)});
}

void QuenkitDebugScreen::AddLabel(std::string title, std::function<std::string()> text, LabelStyle style) {
    DebugWidget widget{DebugWidgetKind::Label, std::move(title)};
    widget.style = style;
    if (text) widget.labelText = text();
    state->widgets.push_back(std::move(widget));
    state->actions.push_back(Actions{{}, {}, std::move(text)});
}

// The closure holds only a weak pointer, so a page can store it inside this screen's own callbacks
// without making an ownership cycle. A successful lock keeps the state alive until the refresh has
// finished.
std::function<void()> QuenkitDebugScreen::RefreshAction() const {
    return [weak = std::weak_ptr<State>(state)] {
        if (auto alive = weak.lock()) Refresh(*alive);
    };
}

std::span<const DebugWidget> QuenkitDebugScreen::Widgets() const {
    return state->widgets;
}

// Searches from the front, so when two widgets share a title the later one can be reached only by
// its index.
std::size_t QuenkitDebugScreen::IndexOf(std::string_view title) const {
    const auto& widgets = state->widgets;
    auto it =
        std::find_if(widgets.begin(), widgets.end(), [&](const DebugWidget& w) { return w.title == title; });
    Require(it != widgets.end(), [&] { return Str("no debug widget titled \"", title, "\""); });
    return static_cast<std::size_t>(it - widgets.begin());
}

void QuenkitDebugScreen::SetInputText(std::size_t index, std::string text) {
    Require(index < state->widgets.size() && state->widgets[index].kind == DebugWidgetKind::ButtonWithInput,
            [&] { return Str("debug widget ", index, " has no input field"); });
    // The text lasts until the next Refresh if the widget has a value source, which then
    // overwrites it.
    state->widgets[index].inputText = std::move(text);
}

void QuenkitDebugScreen::Press(std::size_t index) {
    // The range test has to come first, since the kind is read from the same index.
    Require(index < state->widgets.size() && state->widgets[index].kind != DebugWidgetKind::Label,
            [&] { return Str("debug widget ", index, " is not a button"); });
    // Copies, so a callback that refreshes or adds widgets cannot pull them from under us.
    std::shared_ptr<State> keep = state;
    const Actions actions = keep->actions[index];
    if (keep->widgets[index].kind == DebugWidgetKind::ButtonWithInput) {
        // The callback receives a view, so it needs a string that stays unchanged even if the
        // callback refreshes the screen and replaces inputText.
        const std::string input = keep->widgets[index].inputText;
        if (actions.pressWithInput) actions.pressWithInput(input);
    } else if (actions.press) {
        actions.press();
    }
}

void QuenkitDebugScreen::Refresh() {
    Refresh(*state);
}

void QuenkitDebugScreen::Refresh(State& s) {
    for (std::size_t i = 0; i < s.widgets.size(); ++i) {
        // Plain buttons have no source, and inputs or labels may have been added without one;
        // these keep what they show.
        if (!s.actions[i].read) continue;
        std::string value = s.actions[i].read();
        if (s.widgets[i].kind == DebugWidgetKind::Label)
            s.widgets[i].labelText = std::move(value);
        else
            s.widgets[i].inputText = std::move(value);
    }
}

} // namespace engine
