#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ArmoryAutoplay.h"
#include "app/SettingsAutoplay.h"
#include "engine/events/Signal.h"
#include "engine/scene/Object.h"

namespace engine {
class Input;
class SceneManager;
} // namespace engine

class BattleAutopilot;
class UI_footerPageBtn;

// Stands in for a player's touches. Once the home scene has loaded the saved game it looks at the
// player: a new player is followed into the onboarding battle the game starts by itself; a player
// past the onboarding taps every footer tab in turn, waiting for its page to open, plays its armory
// round (ArmoryAutoplay) and then starts the next defence mission from the mission map's start
// button. Either battle is played to its end (BattleAutopilot), the end screen's continue button
// is tapped and the round is over when the game is back home. Every tap and drag is a real one
// through engine::Input, so a covered or inactive button is not pressed: such a tab is tried
// again a few times and then given up.
// Step() is called after every frame; IsDone() answers once the round is over.
class Autoplay {
public:
    static constexpr int SettleFrames = 20; // between taps, for the page change to play out
    static constexpr int TapAttempts = 5;   // per tab before it is given up
    static constexpr int BattleWaitFrames = 3000;
    static constexpr int EndScreenWaitFrames = 3000;

    using Print = std::function<void(const std::string&)>;

    Autoplay(engine::Input& input, engine::SceneManager& scenes, Print print);
    ~Autoplay();

    // Instead of the round, a player past the onboarding chooses this language in the settings
    // panel (SettingsAutoplay); the game saves it and quits.
    void ChooseLanguage(std::string language);

    void Step();
    bool IsDone() const { return state == State::Done; }
    // What went wrong: tabs whose page did not open, a battle that did not start or was lost.
    const std::vector<std::string>& Failures() const { return failures; }

private:
    enum class State {
        WaitingForHome,
        TappingFooter,
        ArmoryRound,
        StartingMission,
        WaitingForBattle,
        PlayingBattle,
        LeavingBattle,
        WaitingForHomeAfterBattle,
        SettingsRound,
        Done
    };

    void Decide();
    void TapNextTab();
    void PlayArmoryRound();
    void StartMission();
    void WaitForBattle();
    void PlayBattle();
    void LeaveBattle();
    void Finish(const std::string& line);
    void PlaySettingsRound();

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
    int mapTabTaps = 0; // before the mission's start
    std::unique_ptr<BattleAutopilot> autopilot;
    bool battleWon = false;
    bool homeReached = false;
    engine::Subscription homeAfterBattle;
    std::vector<std::string> failures;
    ArmoryAutoplay armory;
    std::unique_ptr<SettingsAutoplay> settings; // with a language to choose
};
