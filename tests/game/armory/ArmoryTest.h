/*
 * Supplies the shared fixture for armory tests, along with recording fakes that tests inspect
 * afterwards. Construction prepares services and saved data, so coins and records can be edited at
 * once, whereas the menu and manager pointers stay null until Build. The working order is
 * switches, Build, optional Override calls, Init, then Step. Lookups such as Card and Record
 * return live objects, so a change made through them acts on the game's own state.
 */
#pragma once

// The armory as the home scene builds it (the bundled card assets and scene values) on a test
// scene with a loaded saved game, the analytics manager, the menu and fakes of the flow and the
// shop. Remote switches are set by each test before Build and reset afterwards.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/cards/CardUpgradeButton.h"
#include "game/armory/scene/ArmoryScene.h"
#include "game/armory/services/ArmoryServices.h"
#include "game/core/analytics/AnalyticEventsManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/CardSystemRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/ui/UiBuilder.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/core/ui/menu/UI_MenuPage.h"
#include "game/core/ui/popups/SimpleMessagePopup.h"
#include "game/records/GameData.h"
#include "tests/game/support/GameTest.h"

namespace armory_test {

using Brevanta::Armory::ArmoryRemoteSettings;
using Brevanta::Base::BaseRemoteSettings;
using Brevanta::BattleGameplay::LevelRemoteSettings;
using Brevanta::CardSystem::CardSystemRemoteSettings;

// The switch sets are static and outlive a test, so a value left on would leak into the next one.
// Assigning an empty initializer puts back the declared defaults.
inline void ResetSwitches() {
    ArmoryRemoteSettings::config = {};
    BaseRemoteSettings::config = {};
    CardSystemRemoteSettings::config = {};
    LevelRemoteSettings::config = {};
}

// Stands in for the game flow: navigation calls do nothing, and battle starts are only logged.
class FakeFlow final : public IGameFlow {
public:
    GameplayType LastGameplayType() const override { return GameplayType::Defence; }
    void OpenHome() override {}
    void OpenHomeAfterBattle() override {}
    void SetRenderingGameplayMode() override {}
    void BattleSceneReady() override {}
    bool IsOnboardingLevel() const override { return false; }
    int GetGoldAmountWithBossNumber(int /*bossLevelNumber*/) const override { return 0; }
    bool IsBattling() const override { return battling; }
    // Logs the request without touching battling, so a test that needs a running battle sets that
    // flag itself.
    void StartBattle(GameplayType gameplayType) override { started.push_back(gameplayType); }

    // Home is back after a battle (OnOpenHomeAfterBattle).
    void ComeHome() { RaiseOpenHomeAfterBattle(); }

    bool battling = false;
    std::vector<GameplayType> started;
};

// Turns shop calls into strings kept in call order, so a test can compare the whole sequence at
// once.
class FakeShop final : public IArmoryShop {
public:
    void CardInAppBuyButtonClicked() override { calls.push_back("in-app"); }
    void RecommendOfferForCard(const ArmoryCardController& card, const std::string& message) override {
        // The entry joins the card id and the message with spaces, for example "recommend ciws "
        // followed by the message.
        calls.push_back("recommend " + card.CardId() + " " + message);
    }
    void ShowNotEnoughResources(CurrencyType currency) override {
        // Any currency other than GoldBar is logged as coins.
        calls.push_back(currency == CurrencyType::GoldBar ? "not enough gold" : "not enough coins");
    }
    void OpenChestRow() override { calls.push_back("chest row"); }

    std::vector<std::string> calls;
};

class ArmoryTest : public GameTest {
protected:
    ArmoryTest() {
        // Clears switches and services before anything is registered, so a test does not depend on
        // what ran before it.
        ResetSwitches();
        ArmoryServices::Reset();
        (void)engine::Localization::Instance().LoadFolder(engine::Localization::DefaultFolder());
        GameServices::Register<IGameFlow>(flow);
        // Set after the reset above, so the fake is the shop in place when the armory is built.
        ArmoryServices::SetShop(&shop);
        data = &TestScene().Spawn<DataManager>("DataManager");
        // The game data is loaded in the constructor because tests change coins and records
        // before, or even without, calling Build.
        data->LoadGameData();
        TestScene().Spawn<AnalyticEventsManager>("AnalyticEventsManager");
    }
    // The body runs before the members are destroyed, so the flow is unregistered while the fake
    // still exists.
    ~ArmoryTest() override {
        GameServices::Unregister<IGameFlow>(flow);
        ArmoryServices::Reset();
        ResetSwitches();
        engine::Localization::Instance().Reset();
    }

    // Builds the armory (the bundled values, or `config`) under a canvas with a menu whose pages
    // are the map page and the armory page; Initialize is the test's to call (Init).
    void Build(const ArmorySceneConfig* config = nullptr) {
        // Builds from the outside in, canvas, menu, page container, pages, because each object
        // needs its parent at creation, and the armory is built last under the finished pages.
        UiBuilder ui(TestScene());
        engine::SceneObject& canvasObject =
            TestScene().CreateObjectWith<engine::RectTransform>("MainCanvas", nullptr);
        canvasObject.AddComponent<engine::Canvas>().UpdateRootPlacement();
        engine::SceneObject& menuObject = ui.FullScreen("MenuScreen", &canvasObject).Owner();
        menu = &menuObject.AddComponent<UI_Menu>();
        engine::SceneObject& pages = ui.FullScreen("Pages", &menuObject).Owner();
        menu->pagesContainer = pages;
        ArmoryScene::Parents parents;
        parents.canvas = &canvasObject;
        // The map page becomes the home parent and the armory page the armory parent, so the
        // armory can place objects on both.
        for (MenuPage which : {MenuPage::MapPage, MenuPage::ArmoryPage}) {
            engine::SceneObject& page = ui.FullScreen(MenuPageName(which), &pages).Owner();
            UI_MenuPage& pageUi = page.AddComponent<UI_MenuPage>();
            pageUi.page = which;
            (which == MenuPage::ArmoryPage ? parents.armoryPage : parents.homePage) = &page;
        }
        if (config != nullptr)
            manager = &ArmoryScene::Build(TestScene(), parents, *config);
        else
            manager = &ArmoryScene::Build(TestScene(), parents);
    }

    // Needs a prior Build, as manager is null until then. It is separate so that Override can swap
    // card assets in between.
    void Init() { manager->Initialize(); }
    // The shortcut for tests that use the card assets unchanged; the extra step runs the first
    // frame.
    void BuildAndInit() {
        Build();
        Init();
        Step(1);
    }

    ArmoryCardController& Card(const std::string& id) {
        // Only original tiles count, because a preview copy, such as the try-gun widget's, can
        // show the same card id.
        for (ArmoryCardController* card : AllTiles())
            if (card->IsOriginal() && card->CardId() == id) return *card;
        ADD_FAILURE() << "no tile for " << id;
        // A reference has no null to return, so an unknown id records a failure and then throws to
        // end the test.
        throw std::logic_error("no tile");
    }
    std::vector<ArmoryCardController*> AllTiles() {
        // Includes inactive tiles, so cards in hidden sections or on a page that is not open are
        // found too.
        return sceneManager.FindObjectsOfType<ArmoryCardController>(engine::IncludeInactive::Yes);
    }
    // Gives the live saved record and dereferences the lookup directly, so the id must exist.
    // Tiles do not follow a write by themselves in these tests; call UpdateCard afterwards.
    CardData& Record(const std::string& id) { return *data->GameData().armoryData.FindCardData(id); }

    // Replaces a card's asset with a changed copy (before Init).
    void Override(const std::string& id, const std::function<void(CardConfig&)>& change) {
        ArmoryCardController& card = Card(id);
        // The change is made on a copy, since the config is held by shared pointer and editing it
        // in place would affect other holders.
        auto copy = std::make_shared<CardConfig>(*card.cardConfig);
        change(*copy);
        card.cardConfig = copy;
    }

    // The update call takes a difference, not a total: with 150 coins held, SetCoins(500) passes
    // 350.
    void SetCoins(int coins) { data->UpdateCoinsAmount(coins - data->GetCoinsAmount()); }
    void SetGold(int gold) { data->UpdateGoldAmount(gold - data->GetGoldsAmount()); }

    // Custom events sent so far, by name.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const engine::AnalyticsRecord& record : sdk.AnalyticsEvents())
            if (record.kind == engine::AnalyticsKind::CustomEvent) names.push_back(record.name);
        return names;
    }
    // Returns the events sent since the previous call. With 5 seen and 8 sent it drops the first 5
    // and returns 3; the first call returns all events since construction.
    std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names = EventNames();
        names.erase(names.begin(),
                    names.begin() + static_cast<std::ptrdiff_t>(std::min(seenEvents, names.size())));
        // The count is read anew because names has already lost its seen part.
        seenEvents = EventNames().size();
        return names;
    }
    std::vector<std::string> AdPlacements() const {
        std::vector<std::string> placements;
        // Lists rewarded-video requests in order from the start; unlike TakeEventNames, nothing is
        // marked as seen.
        for (const engine::AdRecord& ad : sdk.AdRequests())
            if (ad.kind == engine::AdKind::RewardedVideo) placements.push_back(ad.placement);
        return placements;
    }

    const std::vector<TemporaryEquippedArmoryCardInfo>& Trials() {
        // A reference to the live list, so it shows trials that start or end after the call; do
        // not keep an element across such a change.
        return data->GameData().armoryData.TemporaryEquippedArmoryCardInfos;
    }
    // The ids of the equipped cards of a kind's group.
    std::vector<std::string> EquippedIn(CardConfig::CardType kind) {
        std::vector<std::string> ids;
        // Empty handles in the group are skipped, and the ids come out in group order.
        for (const auto& handle : manager->GroupOf(kind))
            if (handle && handle->cardData().isEquipped) ids.push_back(handle->CardId());
        return ids;
    }

    FakeFlow flow;
    FakeShop shop;
    DataManager* data = nullptr;
    UI_Menu* menu = nullptr;
    ArmoryManager* manager = nullptr;
    engine::Input input;
    std::size_t seenEvents = 0;
};

} // namespace armory_test
