#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ArmoryAutoplay.h"
#include "engine/events/Signal.h"
#include "game/progression/autopilot/ResultsAutopilot.h"

namespace engine {
class Input;
}

class BattleAutopilot;

// The runner's round of `--autoplay --battles N`: N battles in a row, each started by a tap on
// the mission map's start button (a new player's first one is the onboarding battle the game
// starts by itself), played to its end (BattleAutopilot), followed on its results screen, where
// the multiply is taken when the scripted video rewards (ResultsAutopilot), and continued home;
// the cards a win unlocks are revealed on the way and the map page is opened again. Back home the
// map must show the next mission. One line per battle with its mission, result, counted rewards,
// rank points and rank; at the end one line comparing the saved game with the screens' sums.
// Step() after every frame; IsDone() once the round is over.
class BattlesRound {
public:
    static constexpr int SettleFrames = 20;      // before looking at the home, after a page change
    static constexpr int HomeWaitFrames = 36000; // longest wait for the way home's tasks

    using Print = std::function<void(const std::string&)>;

    BattlesRound(engine::Input& input, int battles, Print print);
    ~BattlesRound();
    BattlesRound(const BattlesRound&) = delete;
    BattlesRound& operator=(const BattlesRound&) = delete;

    void Step();
    bool IsDone() const { return state == State::Done; }
    // Every battle won, the map moved on after each, and the saved game holds the screens' sums.
    bool Succeeded() const { return IsDone() && failures.empty(); }
    const std::vector<std::string>& Failures() const { return failures; }
    // Battles whose way home has ended.
    int BattlesPlayed() const { return results.BattlesPlayed(); }

private:
    enum class State { WaitingForHome, Playing, Done };

    void Begin();
    void PlayBattle();
    bool FollowReveal();
    void Finish();

    engine::Input& input;
    int battles = 0;
    Print print;
    State state = State::WaitingForHome;
    int elapsed = 0;
    ResultsAutopilot results;
    ArmoryAutoplay armory; // its reveal steps
    std::unique_ptr<BattleAutopilot> autopilot;
    engine::Subscription homeAfterBattle;
    bool awaitingHomeTasks = false; // a battle ran; its way home has not run its tasks yet
    int homeWait = 0;
    bool revealSeen = false;
    int settle = 0;
    std::vector<std::string> failures;
};
