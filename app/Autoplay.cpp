#include "app/Autoplay.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/home/flow/GameManager.h"
#include "game/core/save/DataManager.h"
#include "game/home/shell/SceneManager.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/home/scenes/StartupScenes.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"

using Modules::Home::Scripts::Managers::GameManager;

Autoplay::Autoplay(engine::Input& playerInput, engine::SceneManager& sceneManager, Print printer)
    : input(playerInput), scenes(sceneManager), print(std::move(printer)), armory(playerInput, print) {}

void Autoplay::Step() {
    ++elapsed;
    switch (state) {
    case State::WaitingForHome: {
        const GameManager* game = GameManager::Instance();
        if (game == nullptr || !game->IsStarted()) {
            elapsed = 0;
            return;
        }
        // Let the home scene start and settle before looking at it.
        if (elapsed >= SettleFrames) Decide();
        return;
    }
    case State::FollowingOnboarding:
        FollowOnboarding();
        return;
    case State::TappingFooter:
        TapNextTab();
        return;
    case State::ArmoryRound:
        PlayArmoryRound();
        return;
    case State::Done:
        return;
    }
}

void Autoplay::Decide() {
    elapsed = 0;
    DataManager* data = DataManager::Instance();
    if (data != nullptr && data->GetLevelNumber() == 0) {
        print("autoplay: a new player; following the game into the onboarding battle");
        state = State::FollowingOnboarding;
        return;
    }
    const UI_Menu* menu = UI_Menu::Instance();
    const engine::SceneObject* footer = menu != nullptr ? menu->footerContainer.Get() : nullptr;
    if (footer != nullptr)
        for (UI_footerPageBtn* tab :
             footer->GetComponentsInChildren<UI_footerPageBtn>(engine::IncludeInactive::Yes))
            tabs.emplace_back(tab);
    print(engine::Str("autoplay: a player past the onboarding; opening the ", tabs.size(), " footer pages"));
    state = State::TappingFooter;
}

void Autoplay::FollowOnboarding() {
    const ::SceneManager* loader = ::SceneManager::Instance();
    const bool loaded = scenes.GetSceneByName(StartupScenes::BattleSceneName) != nullptr &&
                        (loader == nullptr || !loader->IsLoaderRunning());
    if (loaded) {
        Finish("autoplay: BattleScene is loaded");
    } else if (elapsed > BattleWaitFrames) {
        failures.push_back(StartupScenes::BattleSceneName);
        Finish("autoplay: BattleScene did not load");
    }
}

void Autoplay::TapNextTab() {
    if (wait > 0) {
        --wait;
        return;
    }
    const UI_Menu* menu = UI_Menu::Instance();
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
        state = State::ArmoryRound;
        return;
    }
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
    Finish(failures.empty() ? "autoplay: done" : engine::Str("autoplay: done, ", failures.size(), " failed"));
}

void Autoplay::Finish(const std::string& line) {
    print(line);
    state = State::Done;
}
