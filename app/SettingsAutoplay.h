#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Input;
}

// The autopilot's round in the settings panel: from home it taps the settings button, prints
// what the panel shows (its three switches and the language), opens the language list and taps
// the chosen language. The game saves the choice and asks to quit; the round is done then, and
// the next start comes up in that language. A tap that opens nothing, or a language the list
// does not offer, is a failure. Step() is called once per frame.
class SettingsAutoplay {
public:
    static constexpr int SettleFrames = 30; // for the panel's fade to play out

    using Print = std::function<void(const std::string&)>;

    SettingsAutoplay(engine::Input& input, std::string language, Print print);

    void Step();
    bool IsDone() const { return state == State::Done; }
    const std::vector<std::string>& Failures() const { return failures; }

private:
    enum class State { OpenPanel, ReadPanel, OpenList, ChooseLanguage, Done };

    void Fail(const std::string& what);
    void Next(State next);

    engine::Input& input;
    std::string language;
    Print print;
    State state = State::OpenPanel;
    int wait = 0;
    std::vector<std::string> failures;
};
