#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameTypes.h"

namespace engine {
class Button;
class Input;
} // namespace engine

class OldBattleEndView;

// The mission map's and the results screen's part of the runner's battle rounds (`flak --autoplay
// --battles N`). From the home screen it taps the mission map's start button; the battle in
// between is the battle's own; on the results screen it waits for the buttons, takes the
// multiply when a rewarded video is offered and the round asks for it, or continues, and back
// home it checks on the map that the current mission moved on after a win (and stayed after a
// loss). Every tap is a real one (engine::Input::ClickWidget). Step() after every frame.
//
// Each battle gives one BattleLine with what the screen counted up and the rank bar showed (read
// off its texts as they last showed) and the saved rank afterwards; the last KeptLines of them
// are kept. SavedGameMatches compares the saved game with the sums of all of them: the coins with
// the start plus the counted coins, the completed missions with the start plus the defence wins,
// and the rank with the last rank bar shown.
class ResultsAutopilot {
public:
    static constexpr int SettleFrames = 20;  // before each tap, for the screen to settle
    static constexpr int WaitFrames = 36000; // longest wait for a battle, a button or home
    static constexpr std::size_t KeptLines = 16;

    struct BattleLine {
        int mission = 0; // the mission played, counted from 1
        GameplayType gameplayType = GameplayType::Defence;
        bool won = false;
        bool multiplied = false;
        int coins = 0;
        int gold = 0;
        int loot = 0;
        int diamonds = 0;
        int stars = 0;
        int shownRank = 0;       // the rank bar's rank number (from 1) as it last showed; 0: none
        int shownRankPoints = 0; // and its points
        int rankIndex = 0;       // saved after the battle
        int rankPoints = 0;      // saved after the battle
        bool missionMovedOn = false;
    };
    struct SavedTotals {
        int coins = 0;
        int totalLevelNumber = 0;
        int rankIndex = 0;
        int rankPoints = 0;
    };

    using Print = std::function<void(const std::string&)>;

    ResultsAutopilot(engine::Input& input, int battles, bool takeMultiply, Print print);

    void Step();
    // The game started the next battle by itself (a new player's onboarding battle): it is the
    // round's first battle, followed from its results screen on. Only before the first Step.
    void FollowStartedBattle();
    bool IsDone() const { return state == State::Done; }
    // The open results screen's way on without the multiply (continue, no thanks or the loss's
    // button); none while the screen is still counting or no results screen is open.
    static engine::Button* ContinueButton();
    // The mission map page's start button while it is shown; none otherwise.
    static engine::Button* StartButton();
    // The footer tab that opens the map page; none without a menu.
    static engine::Button* MapPageTab();
    // A tap that could not be made, a screen that never came, a mission that did not move on.
    const std::vector<std::string>& Failures() const { return failures; }
    // The last battles' lines, oldest first (at most KeptLines).
    const std::vector<BattleLine>& Lines() const { return lines; }
    // Battles whose way home has ended, and of them the won ones.
    int BattlesPlayed() const { return played; }
    int BattlesWon() const { return won; }
    bool AllWon() const;
    // The saved game now, read from the data manager and the rank ladder.
    static SavedTotals ReadSaved();
    // The totals at the start plus what the screens showed (the rank as the last rank bar of a
    // defence win showed it); none before the first battle.
    std::optional<SavedTotals> ExpectedSaved() const;
    // Whether the saved game holds ExpectedSaved.
    bool SavedGameMatches() const;
    static std::string Describe(const SavedTotals& totals);

    static std::string Describe(const BattleLine& line);

private:
    enum class State { WaitingForHome, WaitingForResults, OnResults, WaitingForHomeAgain, Done };

    void TapMission();
    void FollowResults(OldBattleEndView& view);
    void ReadShown(const OldBattleEndView& view);
    void FinishBattle();
    void Fail(const std::string& what);
    bool Tap(engine::Button* button, const char* what);
    static bool IsHome();
    static int CurrentMission();
    static OldBattleEndView* OpenEndScreen();
    static engine::Button* ContinueButtonOf(OldBattleEndView& view);

    engine::Input& input;
    int battlesLeft = 0;
    bool takeMultiply = false;
    Print print;
    State state = State::WaitingForHome;
    int elapsed = 0;
    bool tapped = false; // a tap of this screen was made
    SavedTotals start;
    bool started = false;
    BattleLine current;
    std::vector<BattleLine> lines;
    int played = 0;
    int won = 0;
    SavedTotals expected; // the start plus every battle's counted rewards
    std::vector<std::string> failures;
};
