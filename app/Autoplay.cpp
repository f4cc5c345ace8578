/*
 * Plays a session of the game through injected taps, as a state machine advanced by one Step per
 * frame. Once the home scene has settled, Decide picks the route: straight to the battle, the
 * settings round, or the footer tabs followed by the armory round and the mission start. Both
 * battle routes meet in WaitingForBattle and run on through the battle and its results back to the
 * home scene. The armory, battle and settings helpers do their own tapping, and armory and
 * settings failures are copied into this object's list. Finish closes the round, and its callers
 * record any failure before calling it.
 */
#include "app/Autoplay.h"

#include "app/BattleAutopilot.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"
#include "game/home/flow/GameManager.h"
#include "game/home/scenes/StartupScenes.h"
#include "game/home/shell/SceneManager.h"
#include "game/progression/autopilot/ResultsAutopilot.h"

using Modules::Home::Scripts::Managers::GameManager;

namespace {

constexpr const char* ContinueButtonName = "ContinueButton";

} // namespace

// The armory gets the member print, not the parameter, which has been moved from by then. This
// relies on print being declared before armory in the class, because members are initialized in
// declaration order.
Autoplay::Autoplay(engine::Input& playerInput, engine::SceneManager& sceneManager, Print printer)
    : input(playerInput), scenes(sceneManager), print(std::move(printer)), armory(playerInput, print) {}

// Defined here because the header only forward-declares BattleAutopilot, and destroying the
// unique_ptr to it needs the complete type.
Autoplay::~Autoplay() = default;

// Has to be called before Decide runs, since that is the one place where the presence of settings
// selects the settings round.
void Autoplay::ChooseLanguage(std::string language) {
    settings = std::make_unique<SettingsAutoplay>(input, std::move(language), print);
}

void Autoplay::Step() {
    ++elapsed;
    switch (state) {
    case State::WaitingForHome: {
        const GameManager* game = GameManager::Instance();
        if (game == nullptr || !game->IsStarted()) {
            // Holds the count at zero until the game has started, so the settling time runs from
            // that moment: Decide is called on the 20th Step that sees a started game.
            elapsed = 0;
            return;
        }
        // Let the home scene start and settle before looking at it.
        if (elapsed >= SettleFrames) Decide();
        return;
    }
    case State::TappingFooter:
        TapNextTab();
        return;
    case State::ArmoryRound:
        PlayArmoryRound();
        return;
    case State::StartingMission:
        StartMission();
        return;
    case State::WaitingForBattle:
        WaitForBattle();
        return;
    case State::PlayingBattle:
        PlayBattle();
        return;
    case State::LeavingBattle:
        LeaveBattle();
        return;
    case State::WaitingForHomeAfterBattle:
        armory.ContinueReveal(); // the cards the win unlocked are revealed on the way home
        // This flag may have been set before this state was entered; it is never cleared, so an
        // early return home isn't missed.
        if (homeReached) {
            if (!battleWon) failures.push_back("the battle was lost");
            Finish(battleWon ? "autoplay: back home after a won battle; done"
                             : "autoplay: back home after a lost battle; done, 1 failed");
        } else if (elapsed > EndScreenWaitFrames) {
            failures.push_back("home after the battle");
            Finish("autoplay: the game did not come back home after the battle");
        }
        return;
    case State::SettingsRound:
        PlaySettingsRound();
        return;
    case State::Done:
        return;
    }
}

// Runs once and fixes the route for the rest of the round. A level number of 0 marks the new
// player.
void Autoplay::Decide() {
    elapsed = 0;
    if (GameManager* game = GameManager::Instance()) {
        // Subscribed before any battle begins, so the return home can't slip by unnoticed. The
        // callback captures this, and Finish drops the subscription.
        homeAfterBattle = game->OnOpenHomeAfterBattle.Subscribe([this] { homeReached = true; });
    }
    DataManager* data = DataManager::Instance();
    if (data != nullptr && data->GetLevelNumber() == 0) {
        // The requested language can't be chosen on this route. That is recorded as a failure, but
        // the onboarding battle is still played.
        if (settings) failures.emplace_back("the settings round needs a player past the onboarding");
        print("autoplay: a new player; following the game into the onboarding battle");
        state = State::WaitingForBattle;
        return;
    }
    if (settings) {
        print("autoplay: a player past the onboarding; choosing the language in the settings panel");
        state = State::SettingsRound;
        return;
    }
    const UI_Menu* menu = UI_Menu::Instance();
    const engine::SceneObject* footer = menu != nullptr ? menu->footerContainer.Get() : nullptr;
    // Inactive tabs are collected too, so a hidden tab is tried and reported instead of being
    // silently left out. With no footer the list stays empty and TapNextTab goes straight on to
    // the armory round.
    if (footer != nullptr)
        for (UI_footerPageBtn* tab :
             footer->GetComponentsInChildren<UI_footerPageBtn>(engine::IncludeInactive::Yes))
            tabs.emplace_back(tab);
    print(engine::Str("autoplay: a player past the onboarding; opening the ", tabs.size(), " footer pages"));
    state = State::TappingFooter;
}

void Autoplay::TapNextTab() {
    if (wait > 0) {
        --wait;
        return;
    }
    const UI_Menu* menu = UI_Menu::Instance();
    // Judges the page opened by the previous tap, then falls through to tap the next tab in the
    // same call. A page that didn't open is recorded and not retried; the retries below are for
    // taps that didn't land.
    if (awaitingPage) {
        awaitingPage = false;
        const UI_footerPageBtn* tab = tabs[nextTab].Get();
        const MenuPage page = tab != nullptr ? tab->parentPage : MenuPage::None;
        if (menu != nullptr && menu->currentActivePage == page) {
            print(engine::Str("autoplay: ", MenuPageName(page), " is open"));
        } else {
            failures.push_back(MenuPageName(page));
            print(engine::Str("autoplay: ", MenuPageName(page), " did not open"));
        }
        ++nextTab;
    }
    if (nextTab >= tabs.size()) {
        print(failures.empty() ? "autoplay: every footer page opened"
                               : engine::Str("autoplay: footer pages done, ", failures.size(), " failed"));
        state = State::ArmoryRound;
        return;
    }
    // The tab is held by handle and may be gone by now. It is then treated like a refused tap and
    // finally recorded as "a removed tab".
    UI_footerPageBtn* tab = tabs[nextTab].Get();
    const engine::Button* button = tab != nullptr ? tab->GetComponent<engine::Button>() : nullptr;
    if (button != nullptr) print("autoplay: tap " + tab->Owner().Name());
    if (button != nullptr && input.ClickWidget(*button)) {
        awaitingPage = true;
        attempts = 0;
        wait = SettleFrames;
        return;
    }
    if (button != nullptr) print("autoplay: " + tab->Owner().Name() + " did not take the tap");
    wait = SettleFrames;
    // With TapAttempts at 5, the first four refusals return here and try the same tab again after
    // the pause; the fifth records it and moves on to the next tab.
    if (++attempts < TapAttempts) return;
    const std::string name = tab != nullptr ? tab->Owner().Name() : "a removed tab";
    failures.push_back(name);
    print("autoplay: " + name + " cannot be tapped");
    attempts = 0;
    ++nextTab;
}

void Autoplay::PlayArmoryRound() {
    armory.Step();
    if (!armory.IsDone()) return;
    failures.insert(failures.end(), armory.Failures().begin(), armory.Failures().end());
    // The next battle fires what the round equipped.
    state = State::StartingMission;
    // Called directly so that the mission start begins in the same frame in which the armory round
    // ended.
    StartMission();
}

void Autoplay::StartMission() {
    if (wait > 0) {
        --wait;
        return;
    }
    elapsed = 0;
    // The next mission starts from the mission map's start button: the map page first.
    const UI_Menu* menu = UI_Menu::Instance();
    // Until the map page is active, each pass taps its tab, pauses and looks again, so the outcome
    // of that tap is judged here and not by its return value. Without a menu the start button is
    // tried straight away.
    if (menu != nullptr && menu->currentActivePage != MenuPage::MapPage) {
        engine::Button* tab = ResultsAutopilot::MapPageTab();
        // Counts the tab taps: five are made, and the sixth visit finds the counter at 5 and gives
        // up.
        if (tab == nullptr || mapTabTaps++ >= TapAttempts) {
            failures.push_back("MapPageTab");
            Finish("autoplay: the map page cannot be opened to start the mission");
            return;
        }
        print("autoplay: tap MapPageTab");
        (void)input.ClickWidget(*tab);
        wait = SettleFrames;
        return;
    }
    DataManager* data = DataManager::Instance();
    // The total level number plus one is the mission about to start, so a value of 7 prints
    // mission 8. Without a DataManager it prints 0.
    print(engine::Str("autoplay: starting defence mission ",
                      data != nullptr ? data->GetTotalLevelNumber() + 1 : 0));
    engine::Button* start = ResultsAutopilot::StartButton();
    print("autoplay: tap StartButton");
    if (start == nullptr || !input.ClickWidget(*start)) {
        failures.push_back("StartButton");
        Finish("autoplay: the mission map's start button takes no tap");
        return;
    }
    state = State::WaitingForBattle;
}

void Autoplay::WaitForBattle() {
    const BattleManager* battle = BattleManager::Instance();
    // Checked before the timeout, so a start that is known to have failed is reported with its own
    // error instead of after 3000 frames.
    if (battle != nullptr && battle->StartFailed()) {
        failures.push_back(StartupScenes::BattleSceneName);
        print("autoplay: the battle did not start: " + battle->StartError());
        // The game sends the player back home; the round ends there.
        battleWon = false;
        elapsed = 0;
        state = State::WaitingForHomeAfterBattle;
        return;
    }
    const ::SceneManager* loader = ::SceneManager::Instance();
    // The battle can count as started while the loader is still running, so both are checked
    // before the autopilot takes over. A missing loader counts as finished.
    if (battle != nullptr && battle->IsGameStarted() && (loader == nullptr || !loader->IsLoaderRunning())) {
        print("autoplay: the battle has started; playing it");
        autopilot = std::make_unique<BattleAutopilot>(input, print);
        elapsed = 0;
        state = State::PlayingBattle;
    } else if (elapsed > BattleWaitFrames) {
        failures.push_back(StartupScenes::BattleSceneName);
        Finish("autoplay: the battle did not start");
    }
}

void Autoplay::PlayBattle() {
    // True means that the battle is still going on; the result is read only after this turns
    // false.
    if (autopilot->Step()) return;
    // Tests whether there is a result at all, not whether it was a win. A lost battle does have a
    // result and goes on to the end screen; the loss is recorded once the game is back home.
    if (!autopilot->Won()) {
        failures.push_back("the battle ended without a result");
        Finish("autoplay: the battle scene went away before the battle ended");
        return;
    }
    battleWon = *autopilot->Won();
    elapsed = 0;
    wait = SettleFrames;
    state = State::LeavingBattle;
}

void Autoplay::LeaveBattle() {
    // The game may get home without the button being tapped, and then there is no end screen left
    // to leave.
    if (homeReached) {
        elapsed = 0;
        state = State::WaitingForHomeAfterBattle;
        return;
    }
    if (wait > 0) {
        --wait;
        return;
    }
    // The results screen offers its way on once it has counted up.
    const engine::Button* button = ResultsAutopilot::ContinueButton();
    if (button != nullptr) print("autoplay: tap ContinueButton");
    if (button != nullptr && input.ClickWidget(*button)) {
        autopilot.reset();
        elapsed = 0;
        state = State::WaitingForHomeAfterBattle;
        return;
    }
    wait = SettleFrames;
    // elapsed also counts the paused frames, but it is compared only after a failed attempt.
    // Attempts come every 21 frames (20 paused, then one try), so with a limit of 3000 the last
    // one is at frame 3003.
    if (elapsed > EndScreenWaitFrames) {
        failures.push_back(ContinueButtonName);
        Finish("autoplay: the end screen's continue button cannot be tapped");
    }
}

// An alternative to the tabs, armory and battle, not an addition: when the settings round is done,
// the whole round ends here.
void Autoplay::PlaySettingsRound() {
    settings->Step();
    if (!settings->IsDone()) return;
    failures.insert(failures.end(), settings->Failures().begin(), settings->Failures().end());
    Finish(settings->Failures().empty() ? "autoplay: settings round done"
                                        : "autoplay: settings round failed");
}

// Dropping the subscription keeps the callback from touching this object once the round is over.
void Autoplay::Finish(const std::string& line) {
    print(line);
    homeAfterBattle.Reset();
    state = State::Done;
}
