/*
 * Plays a set number of battles in a row as a state machine advanced once per frame. After the
 * home scene has settled, each frame first plays the battle, then deals with card reveals, then
 * waits for the way home, and only when none of these holds the frame does the results autopilot
 * act. Failures are gathered as text along the way, and Finish merges them with those of the
 * results autopilot before comparing the totals. The round ends in Done, after which Step changes
 * nothing but its frame counter.
 */
#include "app/BattlesRound.h"

#include "app/BattleAutopilot.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/screens/ArmoryCardUnlockedView.h"
#include "game/battle/BattleManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/home/flow/GameManager.h"
#include "game/home/shell/SceneManager.h"

using Modules::Home::Scripts::Managers::GameManager;

namespace {

// Either sign is enough: the armory's flag covers an animation still running, and the view's
// active state covers a card left on screen.
bool RevealIsUp() {
    const ArmoryManager* armory = ArmoryManager::Instance();
    const ArmoryCardUnlockedView* view = ArmoryCardUnlockedView::Instance();
    return (armory != nullptr && armory->cardUnlockAnimationInProcess) ||
           (view != nullptr && view->Owner().ActiveSelf());
}

} // namespace

// The later members are given the print member, because the parameter has already been moved from;
// print must therefore stay declared before them.
BattlesRound::BattlesRound(engine::Input& playerInput, int count, Print printer)
    : input(playerInput), battles(count), print(std::move(printer)), results(playerInput, count, true, print),
      armory(playerInput, print) {}

// Defined here because the header only forward-declares BattleAutopilot, and unique_ptr needs the
// complete type to delete it.
BattlesRound::~BattlesRound() = default;

void BattlesRound::Step() {
    ++elapsed;
    switch (state) {
    case State::WaitingForHome: {
        const GameManager* game = GameManager::Instance();
        if (game == nullptr || !game->IsStarted()) {
            // Starts the count again on every frame the game is not ready, so SettleFrames counts
            // only consecutive started frames: with 20, Begin runs on the twentieth.
            elapsed = 0;
            return;
        }
        // Let the home scene start and settle before looking at it.
        if (elapsed >= SettleFrames) Begin();
        return;
    }
    case State::Playing: {
        const GameManager* game = GameManager::Instance();
        if (game == nullptr) {
            failures.push_back("the game flow went away");
            Finish();
            return;
        }
        // Marks that a way home is due and restarts its timeout. The flag is cleared by the event
        // subscribed in Begin, not here.
        if (game->IsBattling()) {
            awaitingHomeTasks = true;
            homeWait = 0;
        }
        PlayBattle();
        if (FollowReveal()) return;
        // The way home runs its tasks (reveals, offers) before the map is the player's again.
        if (awaitingHomeTasks && !game->IsBattling()) {
            // Frames spent on a reveal return earlier and are not counted. At 60 frames per
            // second, 36000 frames are ten minutes.
            if (++homeWait > HomeWaitFrames) {
                failures.push_back("the way home after the battle never ended");
                Finish();
            }
            return;
        }
        results.Step();
        if (results.IsDone()) Finish();
        return;
    }
    case State::Done:
        return;
    }
}

void BattlesRound::Begin() {
    elapsed = 0;
    // Subscribed once for the whole round; every battle's return home clears the flag through it.
    if (GameManager* game = GameManager::Instance())
        homeAfterBattle = game->OnOpenHomeAfterBattle.Subscribe([this] { awaitingHomeTasks = false; });
    print(engine::Str("autoplay: playing ", battles, " battles from the mission map"));
    const DataManager* data = DataManager::Instance();
    if (data != nullptr && data->GetLevelNumber() == 0) {
        print("autoplay: a new player; following the game into the onboarding battle");
        results.FollowStartedBattle();
        // Holds the results autopilot back until the game has entered the onboarding battle, as no
        // mission is to be started from the map here. The home timeout also limits this wait.
        awaitingHomeTasks = true;
    }
    state = State::Playing;
}

// Gives each battle its own autopilot, which is destroyed when its Step returns false. The return
// after that leaves the creation of another to a later frame.
void BattlesRound::PlayBattle() {
    if (autopilot) {
        if (autopilot->Step()) return;
        autopilot.reset();
        return;
    }
    const BattleManager* battle = BattleManager::Instance();
    const ::SceneManager* loader = ::SceneManager::Instance();
    // A battle can count as started while the loader is still running, so both are checked; no
    // loader at all counts as finished loading.
    if (battle != nullptr && battle->IsGameStarted() && (loader == nullptr || !loader->IsLoaderRunning()))
        autopilot = std::make_unique<BattleAutopilot>(input, print);
}

// Returns true when it has used up the frame, so that Step goes no further. It covers three
// phases: continuing the reveal, letting the page settle after the tap, and going back to the map.
bool BattlesRound::FollowReveal() {
    if (RevealIsUp()) {
        armory.ContinueReveal();
        revealSeen = true;
        return true;
    }
    if (settle > 0) {
        --settle;
        return true;
    }
    if (!revealSeen) return false;
    // Cleared before the tap, so one reveal leads to at most one tap on the tab.
    revealSeen = false;
    // The reveal leaves the armory page open; the next battle starts from the map.
    const UI_Menu* menu = UI_Menu::Instance();
    if (menu == nullptr || menu->currentActivePage == MenuPage::MapPage) return false;
    engine::Button* tab = ResultsAutopilot::MapPageTab();
    print("autoplay: tap MapPageTab");
    if (tab == nullptr || !input.ClickWidget(*tab)) {
        failures.push_back("the map page's tab takes no tap");
        Finish();
        return true;
    }
    // Gives the page change 20 frames, during which no other tap is made.
    settle = SettleFrames;
    return true;
}

// Closes the round on success and on failure alike. The results autopilot's failures are merged
// first, because the checks below and the final line depend on the full list.
void BattlesRound::Finish() {
    failures.insert(failures.end(), results.Failures().begin(), results.Failures().end());
    const int played = results.BattlesPlayed();
    const int won = results.BattlesWon();
    print(engine::Str("autoplay: ", played, " of ", battles, " battles played, ", won, " won"));
    // Added only when nothing else explains the early end. With 3 of 5 battles played and 2 won
    // and no earlier failure, the list gets this line and then "1 battles lost".
    if (played < battles && failures.empty()) failures.push_back("the round ended before its last battle");
    if (won < played) failures.push_back(engine::Str(played - won, " battles lost"));
    const ResultsAutopilot::SavedTotals saved = ResultsAutopilot::ReadSaved();
    // Without expected totals the comparison is skipped and does not count as a failure.
    if (const auto expected = results.ExpectedSaved()) {
        if (results.SavedGameMatches()) {
            print("autoplay: the saved game holds what the results screens showed: " +
                  ResultsAutopilot::Describe(saved));
        } else {
            failures.push_back("saved totals");
            print("autoplay: the saved game holds " + ResultsAutopilot::Describe(saved) +
                  "; the results screens showed " + ResultsAutopilot::Describe(*expected));
        }
    }
    print(failures.empty() ? "autoplay: every battle won; done"
                           : engine::Str("autoplay: done, ", failures.size(), " failed"));
    autopilot.reset();
    homeAfterBattle.Reset();
    state = State::Done;
}
