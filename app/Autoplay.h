#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ArmoryAutoplay.h"
#include "engine/scene/Object.h"

namespace engine {
class Input;
class SceneManager;
} // namespace engine

class UI_footerPageBtn;

// Stands in for a player's touches. Once the home scene has loaded the saved game it looks at the
// player: a new player is followed into the onboarding battle the game starts by itself until
// "BattleScene" is loaded; a player past the onboarding taps every footer tab in turn and waits
// for its page to open, then plays its armory round (ArmoryAutoplay). Every tap is a real one
// (engine::Input::ClickWidget), so a covered or inactive button is not pressed: such a tab is tried again a
// few times and then given up. Step() is called after every frame; IsDone() answers once the round is over.
class Autoplay {
public:
    static constexpr int SettleFrames = 20; // between taps, for the page change to play out
    static constexpr int TapAttempts = 5;   // per tab before it is given up
    static constexpr int BattleWaitFrames = 3000;

    using Print = std::function<void(const std::string&)>;

    Autoplay(engine::Input& input, engine::SceneManager& scenes, Print print);

    void Step();
    bool IsDone() const { return state == State::Done; }
    // Tabs whose page did not open.
    const std::vector<std::string>& Failures() const { return failures; }

private:
    enum class State { WaitingForHome, FollowingOnboarding, TappingFooter, ArmoryRound, Done };

    void Decide();
    void FollowOnboarding();
    void TapNextTab();
    void PlayArmoryRound();
    void Finish(const std::string& line);

    engine::Input& input;
    engine::SceneManager& scenes;
    Print print;
    State state = State::WaitingForHome;
    int wait = 0;    // frames left before the next action
    int elapsed = 0; // frames in the current state
    std::vector<engine::Handle<UI_footerPageBtn>> tabs;
    std::size_t nextTab = 0;
    int attempts = 0;
    bool awaitingPage = false;
    std::vector<std::string> failures;
    ArmoryAutoplay armory;
};
