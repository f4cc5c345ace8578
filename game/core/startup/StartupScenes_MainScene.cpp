/*
 * Reads the home scene's values from JSON and builds the scene's objects from them.
 * MainSceneConfig::Load fetches the assets and FromJson fills a config that starts from the
 * defaults; a reader that meets a wrong shape throws, and FromJson turns that into a failed
 * result. BuildMainScene then works in a fixed order: managers, cameras, canvas, menu, pages,
 * footer, overlays, armory, UIManager and last the message popup. The order matters because later
 * builders look up what earlier ones made, such as the UI_Menu component, the UI camera, and the
 * pages and tabs.
 */
#include "game/core/startup/StartupScenes.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/armory/scene/ArmoryScene.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/GameAudioAssets.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/flow/BattleGameDataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/SceneController.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/shell/HomeCamera.h"
#include "game/core/shell/SceneManager.h"
#include "game/core/shell/UIManager.h"
#include "game/core/shell/UI_Menu.h"
#include "game/core/shell/UI_MenuPage.h"
#include "game/core/startup/ArmoryBridges.h"
#include "game/core/startup/LoaderScreen.h"
#include "game/core/ui/CurrencyAmountBlock.h"
#include "game/core/ui/SimpleMessagePopup.h"
#include "game/core/ui/UI_footerPageBtn.h"
#include "game/core/versus/StartScreenUI.h"
#include "game/core/ui/UiBuilder.h"
#include "game/modes/AttackBattleManager.h"
#include "game/modes/BaseAttackedPopup.h"
#include "game/modes/BaseManager.h"
#include "game/modes/DuelBattleManager.h"
#include "game/modes/HomeBaseManager.h"
#include "game/modes/ProfileDataUIVisualiser.h"
#include "game/progression/ActorManager.h"
#include "game/progression/DailyRewardsManager.h"
#include "game/progression/GunUnlockProgress.h"
#include "game/progression/LeaderboardManager.h"
#include "game/progression/MapManager.h"
#include "game/progression/MapPageUI.h"
#include "game/progression/OldBattleEndView.h"
#include "game/progression/RankManager.h"
#include "game/progression/RewardManager.h"
#include "game/progression/ShopManager.h"

using Modules::Home::Scripts::Managers::GameManager;
using Modules::Home::StartScreen::StartScreenUI;

namespace {

using Json = engine::Resources::Json;

// Reading the asset. Each reader keeps the value when the key is missing and throws
// std::invalid_argument naming the key for a value of the wrong shape.

const Json& Group(const Json& json, const char* name) {
    // A missing group answers with this shared empty object, so the readers find no keys in it and
    // the values keep their defaults. It is static because the function returns a reference that
    // has to outlive the call.
    static const Json empty = Json::object();
    if (!json.contains(name)) return empty;
    if (!json[name].is_object()) throw std::invalid_argument(engine::Str(name, ": not an object"));
    return json[name];
}

// A missing key leaves the value as it was, so the caller's default stands. A key that is present
// with another type, null included, throws.
void Read(const Json& group, const char* key, std::string& value) {
    if (!group.contains(key)) return;
    if (!group[key].is_string()) throw std::invalid_argument(engine::Str(key, ": not a string"));
    value = group[key].get<std::string>();
}

void Read(const Json& group, const char* key, int& value) {
    if (!group.contains(key)) return;
    // The check comes before get, since converting 2.5 to int would silently drop the fraction;
    // here it throws instead.
    if (!group[key].is_number_integer())
        throw std::invalid_argument(engine::Str(key, ": not a whole number"));
    value = group[key].get<int>();
}

float Number(const Json& json, const char* key) {
    if (!json.is_number()) throw std::invalid_argument(engine::Str(key, ": not a number"));
    return json.get<float>();
}

void Read(const Json& group, const char* key, float& value) {
    if (group.contains(key)) value = Number(group[key], key);
}

// The key must be in the group, so callers check contains first. A size of 0 accepts a list of any
// length. With size 2 a list of three gives "bossGoldEarnInterval: not a list of 2 numbers"; with
// size 0 a string gives "usernames: not a list".
const Json& Array(const Json& group, const char* key, std::size_t size = 0) {
    const Json& list = group[key];
    if (!list.is_array() || (size != 0 && list.size() != size))
        throw std::invalid_argument(engine::Str(key, size != 0 ? ": not a list of " : ": not a list",
                                                size != 0 ? std::to_string(size) : "",
                                                size != 0 ? " numbers" : ""));
    return list;
}

void Read(const Json& group, const char* key, engine::Vector2& value) {
    if (!group.contains(key)) return;
    const Json& list = Array(group, key, 2);
    // Both numbers are read before the assignment, so a bad second entry leaves the old pair
    // whole.
    value = {Number(list[0], key), Number(list[1], key)};
}

void Read(const Json& group, const char* key, engine::Color& value) {
    if (!group.contains(key)) return;
    const Json& list = Array(group, key, 4);
    value = {Number(list[0], key), Number(list[1], key), Number(list[2], key), Number(list[3], key)};
}

void Read(const Json& group, const char* key, std::vector<std::string>& value) {
    if (!group.contains(key)) return;
    // The entries are gathered aside and moved in at the end: the list replaces the old one
    // instead of adding to it, and a bad entry leaves the old one untouched. An empty list gives
    // an empty value.
    std::vector<std::string> read;
    for (const Json& item : Array(group, key)) {
        if (!item.is_string()) throw std::invalid_argument(engine::Str(key, ": an entry is not a string"));
        read.push_back(item.get<std::string>());
    }
    value = std::move(read);
}

void Read(const Json& group, const char* key, std::vector<int>& value) {
    if (!group.contains(key)) return;
    std::vector<int> read;
    for (const Json& item : Array(group, key)) {
        if (!item.is_number_integer())
            throw std::invalid_argument(engine::Str(key, ": an entry is not a whole number"));
        read.push_back(item.get<int>());
    }
    value = std::move(read);
}

void Read(const Json& group, const char* key, AuthoredText& value) {
    if (!group.contains(key)) return;
    const Json& item = group[key];
    if (!item.is_object())
        throw std::invalid_argument(engine::Str(key, ": not {\"term\": ...} or {\"text\": ...}"));
    // Starts from a blank text, so the asset's entry replaces a default as a whole; a default term
    // cannot survive beside a new plain text and win in Resolve.
    AuthoredText read;
    Read(item, "term", read.term);
    Read(item, "text", read.text);
    value = std::move(read);
}

MenuPage ReadPage(const Json& item, const char* key) {
    std::string name;
    Read(item, "page", name);
    // Walks the enum by number and compares names. It relies on the values running from 0 without
    // gaps up to None; a page numbered above None would not be found. None itself is skipped, so
    // the asset cannot ask for it.
    for (int i = 0; i <= static_cast<int>(MenuPage::None); ++i) {
        const auto page = static_cast<MenuPage>(i);
        if (page != MenuPage::None && name == MenuPageName(page)) return page;
    }
    throw std::invalid_argument(engine::Str(key, ": '", name, "' is not a menu page"));
}

// Building.

// What the editor binds to a button's click: an action run on every click of the button on the
// same object, for as long as both live.
class ButtonBinding final : public engine::Component {
public:
    // May still be empty when Awake subscribes, since Bind fills it after AddComponent returns;
    // that is why the callback reads it at click time and tests it.
    std::function<void()> action;

protected:
    void Awake() override {
        // Needs the Button on the object before this component wakes; without one there is no
        // subscription and the action never runs.
        if (engine::Button* button = GetComponent<engine::Button>())
            click = button->OnClick().Subscribe([this] {
                if (action) action();
            });
    }

private:
    // The callback captures `this`, so the subscription is held here to end with the component.
    engine::Subscription click;
};

void Bind(engine::Button& button, std::function<void()> action) {
    button.Owner().AddComponent<ButtonBinding>().action = std::move(action);
}

class MainSceneUi : public UiBuilder {
public:
    using UiBuilder::UiBuilder;

    engine::Text& Label(const std::string& name, engine::SceneObject& parent, engine::Vector2 center,
                        engine::Vector2 size, const AuthoredText& value) {
        engine::Text& text = Rect(name, &parent, center, size).Owner().AddComponent<engine::Text>();
        // A label takes no taps, so a caption lying on a button lets the tap through to the
        // button.
        text.SetRaycastTarget(false);
        // The term is resolved now, while the scene is built. An empty AuthoredText, as the amount
        // and name labels pass, makes a blank label that the component linked to it can fill.
        ScriptLocalization::SetLocalizedText(text, value.Resolve(), ScriptLocalization::fonts());
        return text;
    }
};

// Reports a missing component at build time with a named message, for example "MainScene: no menu"
// when BuildPages or BuildFooter gets an object without UI_Menu.
template <class T> T& Require(T* found, const char* what) {
    if (found == nullptr) throw InspectorInitializationException(engine::Str("MainScene: no ", what));
    return *found;
}

// Spawn returns before the authored values are assigned, so a manager must not count on them any
// earlier than that. The audio manager is the exception: it is made on an inactive object to be
// filled first.
void BuildManagers(engine::Scene& scene, const MainSceneConfig& config) {
    // The flow comes first: the pages look for it when they are created.
    GameManager& game = scene.Spawn<GameManager>("GameManager");
    game.bossGoldEarnInterval = config.bossGoldEarnInterval;
    scene.Spawn<BattleGameDataManager>("BattleGameDataManager").bossLevelInterval = config.bossLevelInterval;
    // The leading :: picks the game's own SceneManager component, not engine::SceneManager, which
    // loads scenes.
    scene.Spawn<::SceneManager>("SceneManager");

    scene.Spawn<ShopManager>("ShopManager");
    DailyRewardsManager& daily = scene.Spawn<DailyRewardsManager>("DailyRewardsManager");
    // One wrapper is added for each entry, in the asset's order; an empty list adds none.
    for (int day : config.dailyRewardDays)
        daily.dailySignInRewardWrappers.push_back({day});
    scene.Spawn<MapManager>("MapManager");
    RankManager& rank = scene.Spawn<RankManager>("RankManager");
    rank.oldRankConfigs = config.oldRankConfigs;
    rank.rankPointsIncrementPerLevel = config.rankPointsIncrementPerLevel;
    ActorManager& actors = scene.Spawn<ActorManager>("ActorManager");
    actors.usernames = config.usernames;
    actors.defaultProfilePictures = config.defaultProfilePictures;
    scene.Spawn<DuelBattleManager>("DuelBattleManager").winStartEarningRange =
        config.duelWinStartEarningRange;
    AttackBattleManager& attack = scene.Spawn<AttackBattleManager>("AttackBattleManager");
    attack.attackShowUpLevel = config.attackShowUpLevel;
    attack.attackUnlockLevel = config.attackUnlockLevel;
    attack.winStartEarningRange = config.attackWinStartEarningRange;
    attack.revengeBattlesRewardMultiplier = config.revengeBattlesRewardMultiplier;
    attack.numberOfGuaranteedWins = config.numberOfGuaranteedWins;
    HomeBaseManager& homeBase = scene.Spawn<HomeBaseManager>("HomeBaseManager");
    homeBase.minMaxDefenceSessionsToWaitBeforeDestroying = config.minMaxDefenceSessionsToWaitBeforeDestroying;
    homeBase.eachUnlockAircraftFee = config.eachUnlockAircraftFee;
    scene.Spawn<BaseManager>("BaseManager");
    scene.Spawn<RewardManager>("RewardManager");
    scene.Spawn<GunUnlockProgress>("GunUnlockProgress");
    scene.Spawn<LeaderboardManager>("LeaderboardManager");

    // The audio manager takes its sounds before it wakes.
    engine::SceneObject& audioObject = scene.CreateObject("AudioManager");
    audioObject.SetActive(false);
    AudioManager& audio = audioObject.AddComponent<AudioManager>();
    // A missing audio system or settings that cannot be applied do not stop the build: the manager
    // is woken all the same, and only the second case logs a warning.
    if (const engine::AudioSystem* system = engine::AudioSystem::TryCurrent()) {
        if (engine::Status applied = GameAudioAssets::ApplyBundledManagerSettings(audio, system->Clips());
            !applied)
            engine::Log::Warning("MainScene: the audio manager keeps its defaults: " +
                                 applied.ErrorMessage());
    }
    // Reached on both paths; without it the object would stay inactive and the manager asleep.
    audioObject.SetActive(true);
    scene.Spawn<HapticManager>("HapticManager");
}

HomeCamera& BuildHomeCamera(engine::Scene& scene, const MainSceneConfig& config) {
    engine::SceneObject& rig = scene.CreateObject("HomeCamera");
    HomeCamera& home = rig.AddComponent<HomeCamera>();
    // The shell's values are applied before the rig is placed, since the next line reads
    // defaultPos from the same component.
    config.shell.ApplyTo(home);
    rig.GetTransform().SetLocalPosition(home.defaultPos);
    // Both cameras are children of the rig, so they move with it. BuildMainScene later gives
    // UICamera to the canvas, which is why the rig is built before the canvas.
    home.UICamera = scene.CreateObject("UICamera", &rig).AddComponent<engine::Camera>();
    home.BaseCamera = scene.CreateObject("BaseCamera", &rig).AddComponent<engine::Camera>();
    return home;
}

// Makes one full-screen page for each entry, in the config's order, all under one container that
// is handed to UI_Menu. The menu object must already carry UI_Menu.
void BuildPages(MainSceneUi& ui, engine::SceneObject& menuObject, const MainSceneConfig& config) {
    engine::SceneObject& pages = ui.FullScreen("Pages", &menuObject).Owner();
    Require(menuObject.GetComponent<UI_Menu>(), "menu").pagesContainer = pages;
    for (const MainSceneConfig::PageValues& values : config.pages) {
        engine::RectTransform& rect = ui.FullScreen(MenuPageName(values.page), &pages);
        engine::SceneObject& page = rect.Owner();
        ui.Picture(ui.FullScreen("Background", &page), values.background, false);
        auto& group = page.AddComponent<engine::CanvasGroup>();
        auto& pageUi = page.AddComponent<UI_MenuPage>();
        pageUi.canvasGroup = group;
        pageUi.page = values.page;
        ui.Label("Title", page, {0, 760}, {900, 90}, values.title);
        // The rest is for the map page alone. FromJson refuses a repeated page, so a config from
        // there gives at most one MapPageUI.
        if (values.page != MenuPage::MapPage) continue;

        MapPageUI& map = page.AddComponent<MapPageUI>();
        // A local table drives one loop for both currencies. The icon is a reference into config,
        // which outlives the loop. The type goes to the block and also picks which icon field of
        // MapPageUI is set.
        const struct {
            const char* name;
            CurrencyType type;
            float x;
            const std::string& icon;
        } blocks[] = {{"CoinsBlock", CurrencyType::Coin, -300, config.mapCoinIcon},
                      {"GoldsBlock", CurrencyType::GoldBar, 300, config.mapGoldIcon}};
        for (const auto& b : blocks) {
            // The centres -300 and 300 with a width of 360 put the coins at -480 to -120 and the
            // gold at 120 to 480, leaving 240 between them.
            engine::RectTransform& blockRect = ui.Rect(b.name, &page, {b.x, 880}, {360, 80});
            CurrencyAmountBlock& block = blockRect.Owner().AddComponent<CurrencyAmountBlock>();
            block.currencyType = b.type;
            // Inside the block, whose half width is 180, the icon covers -175 to -105 and the
            // amount -80 to 160, so they do not overlap.
            engine::RectTransform& icon = ui.Rect("Icon", &blockRect.Owner(), {-140, 0}, {70, 70});
            ui.Picture(icon, b.icon, false);
            block.currencyIcon = icon;
            block.amountText = ui.Label("Amount", blockRect.Owner(), {40, 0}, {240, 70}, {});
            (b.type == CurrencyType::Coin ? map.coinsBlockIcon : map.goldsBlockIcon) = icon;
        }
        ui.Label("RankTitle", page, {0, 660}, {600, 70}, config.mapRankTitle);
    }
}

void BuildFooter(MainSceneUi& ui, engine::SceneObject& menuObject, const MainSceneConfig& config) {
    engine::RectTransform& footerRect = ui.Rect("Footer", &menuObject, {0, -860}, {1080, 200});
    footerRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ui.Picture(footerRect, config.footerBackground, true);
    Require(menuObject.GetComponent<UI_Menu>(), "menu").footerContainer = footerRect.Owner();
    const auto count = static_cast<float>(config.footerButtons.size());
    // Shares the 1080 units of the footer equally. With five buttons each slot is 216 wide and the
    // centres are -432, -216, 0, 216 and 432. Without buttons the test avoids dividing by zero,
    // and the loop below does not run.
    const float width = count > 0 ? 1080.0f / count : 0.0f;
    float x = -540.0f + width / 2.0f;
    for (const MainSceneConfig::FooterButtonValues& values : config.footerButtons) {
        const std::string name = std::string(MenuPageName(values.page)) + "Tab";
        // The button is 8 narrower than its slot, which leaves a gap of 8 between neighbours; for
        // a slot of 216 it is 208 wide.
        engine::Button& button = ui.MakeButton(name, footerRect.Owner(), {x, 0}, {width - 8.0f, 180}, "");
        x += width;
        engine::SceneObject& tab = button.Owner();
        tab.GetComponent<engine::Image>()->SetColor(engine::Color::Clear()); // the highlight shows the focus
        auto& footerButton = tab.AddComponent<UI_footerPageBtn>();
        // BuildArmory finds the armory's tab by this field, not by the object's name.
        footerButton.parentPage = values.page;
        footerButton.buttonRectTrans = tab.GetTransformAs<engine::RectTransform>();
        footerButton.iconUnfocusedColor = config.footerIconUnfocusedColor;
        footerButton.focusImg =
            ui.Picture(ui.Rect("Highlight", &tab, {}, {width - 8.0f, 180}), "footer_highlight", false);
        engine::RectTransform& icon = ui.Rect("Icon", &tab, {0, UI_footerPageBtn::UnfocusedIconY}, {90, 90});
        footerButton.iconGo = icon;
        footerButton.iconImg = ui.Picture(icon, values.icon, false);
        footerButton.titleText = ui.Label("Title", tab, {0, -50}, {width, 40}, values.caption).Owner();
        // Both badges are centred on the same spot, 50 right and 70 up, with sides of 36 and 30;
        // shown together they would overlap.
        engine::RectTransform& badge = ui.Rect("NewBadge", &tab, {50, 70}, {36, 36});
        ui.Picture(badge, "badge_new", false);
        footerButton.newNotificationIcon = badge.Owner();
        engine::RectTransform& mark = ui.Rect("MarkBadge", &tab, {50, 70}, {30, 30});
        ui.Picture(mark, "badge_mark", false);
        footerButton.markNotificationIcon = mark.Owner();
    }
}

LoaderScreen& BuildLoaderScreen(MainSceneUi& ui, engine::SceneObject& canvas, const MainSceneConfig& config) {
    engine::RectTransform& rect = ui.FullScreen("LoaderScreen", &canvas);
    ui.Picture(rect, config.loaderBackground, true); // no taps reach the home while loading
    LoaderScreen& screen = rect.Owner().AddComponent<LoaderScreen>();
    ui.Label("Title", rect.Owner(), {0, -480}, {800, 80}, config.loaderTitle);
    screen.loadingSlider =
        ui.Rect("LoadingSlider", &rect.Owner(), {0, -600}, {800, 40}).Owner().AddComponent<engine::Slider>();
    // Starts closed; LoaderScreen::ToggleScreen(true) opens it.
    rect.Owner().SetActive(false);
    return screen;
}

// Builds one card at height y and returns it for the caller to link. The two armory placeholders
// are made only with withArmory; otherwise those fields are left unset here, and showsArmoryCards,
// false as well, tells the card so.
ProfileDataUIVisualiser& BuildProfileCard(MainSceneUi& ui, engine::SceneObject& parent, const std::string& name,
                                          float y, bool withArmory) {
    engine::RectTransform& rect = ui.Rect(name, &parent, {0, y}, {900, 420});
    ProfileDataUIVisualiser& card = rect.Owner().AddComponent<ProfileDataUIVisualiser>();
    // The first child slides in and out.
    engine::RectTransform& content = ui.Rect("Content", &rect.Owner(), {}, {900, 420});
    // The frame and the fields are children of Content and not of the card itself, so they move
    // with it when it slides.
    ui.Picture(content, "profile_card_frame", false);
    card.profileImage = ui.Picture(ui.Rect("Avatar", &content.Owner(), {-330, 60}, {180, 180}), "", false);
    card.leagueImage = ui.Picture(ui.Rect("League", &content.Owner(), {330, 60}, {120, 120}), "", false);
    card.nameField = ui.Label("Name", content.Owner(), {0, 120}, {500, 70}, {});
    card.powerField = ui.Label("Power", content.Owner(), {0, 40}, {500, 60}, {});
    card.showsArmoryCards = withArmory;
    if (withArmory) {
        card.systemCardPlaceholder = ui.Rect("SystemCard", &content.Owner(), {-150, -110}, {200, 160});
        card.missileCardPlaceholder = ui.Rect("MissileCard", &content.Owner(), {150, -110}, {200, 160});
    }
    return card;
}

void BuildStartScreen(MainSceneUi& ui, engine::SceneObject& canvas, const MainSceneConfig& config) {
    // Created active: it hides itself when it starts.
    engine::RectTransform& rect = ui.FullScreen("StartScreenUI", &canvas);
    engine::SceneObject& root = rect.Owner();
    auto& group = root.AddComponent<engine::CanvasGroup>();
    StartScreenUI& screen = root.AddComponent<StartScreenUI>();
    screen.canvasGroup = group;
    // The halves are each 960 high and centred at 480 and -480, so the upper covers 0 to 960 and
    // the lower -960 to 0; they meet in the middle without a gap. Changing one size means changing
    // the centres too.
    engine::RectTransform& top = ui.Rect("TopPart", &root, {0, 480}, {1080, 960});
    ui.Picture(top, config.versusBackground, false);
    screen.topPartContainer = top;
    engine::RectTransform& bottom = ui.Rect("BottomPart", &root, {0, -480}, {1080, 960});
    ui.Picture(bottom, config.versusBackground, false);
    screen.bottomPartContainer = bottom;

    engine::SceneObject& middle = ui.Rect("MiddleMessage", &root, {0, 0}, {900, 160}).Owner();
    screen.middleMessageContainer = middle;
    engine::SceneObject& searching =
        ui.Label("Searching", middle, {}, {900, 80}, config.versusSearching).Owner();
    // Hidden from the start, as is the revenge line below; of the middle message only the versus
    // emblem is on when the screen is built.
    searching.SetActive(false);
    screen.searchingContainer = searching;
    engine::RectTransform& vs = ui.Rect("Vs", &middle, {}, {200, 120});
    ui.Picture(vs, config.versusEmblem, false);
    screen.vsContainer = vs.Owner();
    engine::SceneObject& revenge =
        ui.Label("Revenge", middle, {0, -90}, {900, 80}, config.versusRevenge).Owner();
    revenge.SetActive(false);
    screen.revengeContainer = revenge;

    // The three badges lie in the same place, so only one can be readable at a time; the bot badge
    // is the one left active here.
    engine::SceneObject& badges = ui.Rect("OpponentBadges", &root, {0, -880}, {600, 80}).Owner();
    screen.opponentBotContainer = ui.Label("Bot", badges, {}, {600, 80}, config.versusOpponentBot).Owner();
    engine::SceneObject& boss = ui.Label("Boss", badges, {}, {600, 80}, config.versusOpponentBoss).Owner();
    boss.SetActive(false);
    screen.opponentBossContainer = boss;
    engine::SceneObject& bonus = ui.Label("Bonus", badges, {}, {600, 80}, config.versusOpponentBonus).Owner();
    bonus.SetActive(false);
    screen.opponentBonusContainer = bonus;
    screen.opponentAvatar = ui.Picture(ui.Rect("OpponentAvatar", &root, {-400, -760}, {120, 120}), "", false);
    screen.opponentRankImg = ui.Picture(ui.Rect("OpponentRank", &root, {400, -760}, {100, 100}), "", false);
    screen.opponentUsername = ui.Label("OpponentUsername", root, {0, -700}, {500, 60}, {});
    screen.opponentRankName = ui.Label("OpponentRankName", root, {0, -760}, {500, 50}, {});

    engine::RectTransform& duel = ui.FullScreen("DuelContainer", &root);
    screen.duelContainer = duel;
    // The cards come in two pairs, with and without the armory, in the same places: the player's
    // at 420, the opponent's at -420. Code that shows one pair has to hide the other, or they
    // cover each other. At 420 high the cards span 210 to 630 and -630 to -210.
    screen.playerProfileDataUIVisualiserWithArmory =
        BuildProfileCard(ui, duel.Owner(), "PlayerWithArmory", 420, true);
    screen.opponentProfileDataUIVisualiserWithArmory =
        BuildProfileCard(ui, duel.Owner(), "OpponentWithArmory", -420, true);
    screen.playerProfileDataUIVisualiserWithoutArmory =
        BuildProfileCard(ui, duel.Owner(), "PlayerWithoutArmory", 420, false);
    screen.opponentProfileDataUIVisualiserWithoutArmory =
        BuildProfileCard(ui, duel.Owner(), "OpponentWithoutArmory", -420, false);
    // At 260 high it spans -130 to 130, clear of the cards, which begin 210 from the middle.
    engine::RectTransform& versus = ui.Rect("VersusImage", &duel.Owner(), {}, {260, 260});
    ui.Picture(versus, config.versusEmblem, false);
    screen.versusImage = versus;

    // Last, so it lies over everything of the screen.
    engine::RectTransform& blocker = ui.FullScreen("RaycastBlocker", &root);
    // Invisible but still a raycast target, so while active it takes the taps meant for the screen
    // below.
    ui.Picture(blocker, "", true).SetColor(engine::Color::Clear());
    blocker.Owner().SetActive(false);
    screen.RaycastBlocker = blocker;
}

// A full-screen view on the canvas with its background and the canvas group its fades animate;
// built hidden by the caller once its widgets are in.
template <class View>
View& AddFadingView(MainSceneUi& ui, engine::SceneObject& canvas, const std::string& name,
                    const std::string& background) {
    engine::RectTransform& rect = ui.FullScreen(name, &canvas);
    // The background is a raycast target, so while the view is open taps do not reach what lies
    // under it.
    ui.Picture(rect, background, true);
    auto& group = rect.Owner().AddComponent<engine::CanvasGroup>();
    View& view = rect.Owner().AddComponent<View>();
    view.canvasGroup = group;
    return view;
}

// A button with a caption that calls `action` on the view while the view exists.
template <class View>
void AddViewButton(MainSceneUi& ui, View& view, const std::string& name, engine::Vector2 center, engine::Vector2 size,
                   const AuthoredText& caption, std::function<void(View&)> action) {
    engine::Button& button = ui.MakeButton(name, view.Owner(), center, size, "button_green");
    // The caption is 20 narrower than the button, 10 on each side: 500 wide on a button of 520.
    ui.Label("Caption", button.Owner(), {}, {size.x - 20, 80}, caption);
    // The click goes through a handle and not a reference, because the button's stored action
    // could otherwise run on a view that is already gone. A lost handle makes the click do
    // nothing.
    const engine::Handle<View> handle(&view);
    Bind(button, [handle, action = std::move(action)] {
        if (View* v = handle.Get()) action(*v);
    });
}

void BuildEndScreen(MainSceneUi& ui, engine::SceneObject& canvas, const MainSceneConfig& config) {
    auto& view = AddFadingView<OldBattleEndView>(ui, canvas, "OldBattleEndView", "end_screen_background");
    ui.Label("Title", view.Owner(), {0, 600}, {900, 120}, config.endScreenWin);
    // The template argument is spelled out because the compiler cannot deduce View from a lambda
    // passed for the std::function parameter.
    AddViewButton<OldBattleEndView>(ui, view, "ContinueButton", {0, -600}, {520, 150}, config.endScreenContinue,
                                    [](OldBattleEndView& v) { v.OnNextBtnClick(); });
    view.Owner().SetActive(false);
}

void BuildBaseAttackedPopup(MainSceneUi& ui, engine::SceneObject& canvas, const MainSceneConfig& config) {
    auto& popup = AddFadingView<BaseAttackedPopup>(ui, canvas, "BaseAttackedPopup", "popup_backdrop");
    ui.Label("Message", popup.Owner(), {0, 120}, {900, 200}, config.baseAttackedMessage);
    AddViewButton<BaseAttackedPopup>(ui, popup, "CloseButton", {0, -200}, {400, 140}, config.baseAttackedClose,
                                     [](BaseAttackedPopup& p) { p.ClosePopup(false); });
    popup.Owner().SetActive(false);
}

void BuildMessagePopup(MainSceneUi& ui, engine::Scene& scene, const MainSceneConfig& config) {
    // On a canvas of its own over the main one; it never takes a tap.
    engine::SceneObject& canvasObject = scene.CreateObjectWith<engine::RectTransform>("PopupCanvas", nullptr);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    // Has to stay higher than the main canvas's order for the message to be drawn over it.
    canvas.SetSortingOrder(20);
    canvas.UpdateRootPlacement();
    engine::RectTransform& rect = ui.FullScreen("SimpleMessagePopup", &canvasObject);
    engine::SceneObject& root = rect.Owner();
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    engine::RectTransform& container = ui.Rect("MessageContainer", &root, {0, 200}, {900, 140});
    ui.Picture(container, config.messageBackground, false);
    SimpleMessagePopup& popup = root.AddComponent<SimpleMessagePopup>();
    popup.canvasGroup = group;
    popup.messageTextContainer = container;
    popup.messageText = ui.Label("MessageText", container.Owner(), {}, {860, 120}, {});
    popup.containerMoveOffsetOnY = config.messageContainerMoveOffsetOnY;
    root.SetActive(false);
}

// The armory's part of the page set, when the pages include the armory page.
void BuildArmory(engine::Scene& scene, engine::SceneObject& canvas, engine::SceneObject& menuObject) {
    ArmoryScene::Parents parents;
    parents.canvas = &canvas;
    // Inactive objects are included because a page or tab may be switched off at this point and
    // would otherwise be missed, which for the armory page means no armory at all.
    for (UI_MenuPage* page : menuObject.GetComponentsInChildren<UI_MenuPage>(engine::IncludeInactive::Yes)) {
        if (page->page == MenuPage::ArmoryPage) parents.armoryPage = &page->Owner();
        if (page->page == MenuPage::MapPage) parents.homePage = &page->Owner();
    }
    for (UI_footerPageBtn* tab : menuObject.GetComponentsInChildren<UI_footerPageBtn>(engine::IncludeInactive::Yes))
        if (tab->parentPage == MenuPage::ArmoryPage) parents.armoryFooterButton = tab;
    // Only the armory page decides: without it neither the bridges nor the armory are made.
    if (parents.armoryPage == nullptr) return;
    scene.Spawn<ArmoryShopBridge>("ArmoryShopBridge");
    scene.Spawn<ArmoryHomeScreenBridge>("ArmoryHomeScreenBridge");
    ArmoryScene::Build(scene, parents);
}

} // namespace

std::string AuthoredText::Resolve() const {
    // A term wins over a plain text when both are given.
    return term.empty() ? text : ScriptLocalization::Localize(term);
}

engine::Result<MainSceneConfig> MainSceneConfig::Load() {
    // The shell's values come first, so if both assets are broken the shell's message is the one
    // returned. Failures are returned as results; BuildMainScene and StartupScenes::Register turn
    // them into exceptions.
    auto shell = ShellConfig::Load();
    if (!shell) return engine::Result<MainSceneConfig>::Fail(shell.ErrorMessage());
    auto json = engine::Resources::LoadJson(AssetName);
    if (!json) return engine::Result<MainSceneConfig>::Fail(json.ErrorMessage());
    return FromJson(json.Value(), std::move(shell).Value());
}

engine::Result<MainSceneConfig> MainSceneConfig::FromJson(const Json& json, ShellConfig shell) {
    // Starts from the defaults declared in the header; a Read overwrites one of them only when its
    // key is present.
    MainSceneConfig config;
    config.shell = std::move(shell);
    try {
        if (!json.is_object()) throw std::invalid_argument("not an object");
        Read(Group(json, "GameManager"), "bossGoldEarnInterval", config.bossGoldEarnInterval);
        Read(Group(json, "BattleGameDataManager"), "bossLevelInterval", config.bossLevelInterval);
        const Json& rank = Group(json, "RankManager");
        Read(rank, "rankPointsIncrementPerLevel", config.rankPointsIncrementPerLevel);
        if (rank.contains("oldRankConfigs")) {
            // A list in the asset replaces what was there; an entry without icon or points keeps
            // RankConfig's own default for it.
            config.oldRankConfigs.clear();
            for (const Json& item : Array(rank, "oldRankConfigs")) {
                if (!item.is_object())
                    throw std::invalid_argument("oldRankConfigs: an entry is not an object");
                RankConfig entry;
                Read(item, "icon", entry.icon);
                Read(item, "points", entry.points);
                config.oldRankConfigs.push_back(entry);
            }
        }
        const Json& actors = Group(json, "ActorManager");
        Read(actors, "usernames", config.usernames);
        Read(actors, "defaultProfilePictures", config.defaultProfilePictures);
        Read(Group(json, "DuelBattleManager"), "winStartEarningRange", config.duelWinStartEarningRange);
        const Json& attack = Group(json, "AttackBattleManager");
        Read(attack, "attackShowUpLevel", config.attackShowUpLevel);
        Read(attack, "attackUnlockLevel", config.attackUnlockLevel);
        Read(attack, "winStartEarningRange", config.attackWinStartEarningRange);
        Read(attack, "revengeBattlesRewardMultiplier", config.revengeBattlesRewardMultiplier);
        Read(attack, "numberOfGuaranteedWins", config.numberOfGuaranteedWins);
        const Json& homeBase = Group(json, "HomeBaseManager");
        Read(homeBase, "minMaxDefenceSessionsToWaitBeforeDestroying",
             config.minMaxDefenceSessionsToWaitBeforeDestroying);
        Read(homeBase, "eachUnlockAircraftFee", config.eachUnlockAircraftFee);
        Read(Group(json, "DailyRewardsManager"), "rewardDays", config.dailyRewardDays);
        // Each key is a template name and its value a sprite name, which may be empty;
        // RegisterTemplates handles that case.
        for (const auto& [name, sprite] : Group(json, "Templates").items()) {
            if (!sprite.is_string())
                throw std::invalid_argument(engine::Str("Templates/", name, ": not a sprite name"));
            config.templates.emplace_back(name, sprite.get<std::string>());
        }

        if (json.contains("Pages")) {
            for (const Json& item : Array(json, "Pages")) {
                if (!item.is_object()) throw std::invalid_argument("Pages: an entry is not an object");
                PageValues page;
                page.page = ReadPage(item, "Pages");
                // A page may appear once. BuildPages makes one object per entry, and a repeated
                // page would give two objects with the same UI_MenuPage::page.
                for (const PageValues& earlier : config.pages)
                    if (earlier.page == page.page)
                        throw std::invalid_argument(
                            engine::Str("Pages: ", MenuPageName(page.page), " twice"));
                Read(item, "title", page.title);
                Read(item, "background", page.background);
                config.pages.push_back(std::move(page));
            }
        }
        const Json& map = Group(json, "MapPage");
        Read(map, "coinIcon", config.mapCoinIcon);
        Read(map, "goldIcon", config.mapGoldIcon);
        Read(map, "rankTitle", config.mapRankTitle);
        const Json& footer = Group(json, "Footer");
        Read(footer, "iconUnfocusedColor", config.footerIconUnfocusedColor);
        Read(footer, "background", config.footerBackground);
        if (footer.contains("buttons")) {
            for (const Json& item : Array(footer, "buttons")) {
                if (!item.is_object())
                    throw std::invalid_argument("Footer/buttons: an entry is not an object");
                FooterButtonValues button;
                button.page = ReadPage(item, "Footer/buttons");
                // Compares with the pages read above, so Pages has to be parsed before Footer. A
                // tab for a page that is not in the set fails the load instead of leading nowhere.
                const bool hasPage = std::any_of(config.pages.begin(), config.pages.end(),
                                                 [&](const PageValues& p) { return p.page == button.page; });
                if (!hasPage)
                    throw std::invalid_argument(
                        engine::Str("Footer/buttons: ", MenuPageName(button.page), " has no page"));
                Read(item, "caption", button.caption);
                Read(item, "icon", button.icon);
                config.footerButtons.push_back(std::move(button));
            }
        }

        const Json& loader = Group(json, "LoaderScreen");
        Read(loader, "background", config.loaderBackground);
        Read(loader, "title", config.loaderTitle);
        const Json& message = Group(json, "SimpleMessagePopup");
        Read(message, "containerMoveOffsetOnY", config.messageContainerMoveOffsetOnY);
        Read(message, "background", config.messageBackground);
        const Json& versus = Group(json, "StartScreenUI");
        Read(versus, "background", config.versusBackground);
        Read(versus, "versusEmblem", config.versusEmblem);
        Read(versus, "searching", config.versusSearching);
        Read(versus, "revenge", config.versusRevenge);
        Read(versus, "opponentBot", config.versusOpponentBot);
        Read(versus, "opponentBoss", config.versusOpponentBoss);
        Read(versus, "opponentBonus", config.versusOpponentBonus);
        const Json& end = Group(json, "OldBattleEndView");
        Read(end, "win", config.endScreenWin);
        Read(end, "continue", config.endScreenContinue);
        const Json& attacked = Group(json, "BaseAttackedPopup");
        Read(attacked, "message", config.baseAttackedMessage);
        Read(attacked, "close", config.baseAttackedClose);
        Read(Group(json, "BattleScene"), "asyncLoadFrames", config.battleSceneLoadFrames);
        // Checked after the read, so it covers whatever value results: 1 passes, 0 and negative
        // numbers fail. Register passes the number on with the battle scene.
        if (config.battleSceneLoadFrames < 1)
            throw std::invalid_argument("BattleScene/asyncLoadFrames: below 1");
    } catch (const std::invalid_argument& error) {
        // The key named by the reader ends up in the message, for example "Home scene values
        // scenes/MainScene: bossLevelInterval: not a whole number". The half-filled config is
        // dropped.
        return engine::Result<MainSceneConfig>::Fail(
            engine::Str("Home scene values ", AssetName, ": ", error.what()));
    }
    return config;
}

void StartupScenes::RegisterTemplates(engine::SceneManager& scenes, const MainSceneConfig& config) {
    for (const auto& [name, sprite] : config.templates) {
        // A name already registered is kept as it is, so an earlier template wins and calling this
        // again with the same names changes nothing.
        if (scenes.HasTemplate(name)) continue;
        // The sprite name is captured by value, because the template is built later, when config
        // may no longer exist.
        scenes.RegisterTemplateWith<engine::RectTransform>(name, [sprite](engine::SceneObject& root) {
            auto& rect = root.GetTransformAs<engine::RectTransform>();
            rect.SetSizeDelta({64, 64});
            // With an empty sprite name the template is just a 64 by 64 rect without an image.
            if (sprite.empty()) return;
            engine::Image& image = root.AddComponent<engine::Image>();
            image.SetSprite(sprite);
            // The flying image must not take taps from the screen beneath it.
            image.SetRaycastTarget(false);
        });
    }
}

void StartupScenes::BuildMainScene(engine::Scene& scene) {
    auto config = MainSceneConfig::Load();
    if (!config) throw InspectorInitializationException(config.ErrorMessage());
    BuildMainScene(scene, config.Value());
}

void StartupScenes::BuildMainScene(engine::Scene& scene, const MainSceneConfig& config) {
    BuildManagers(scene, config);
    HomeCamera& home = BuildHomeCamera(scene, config);

    MainSceneUi ui(scene);
    engine::SceneObject& canvasObject = scene.CreateObjectWith<engine::RectTransform>("MainCanvas", nullptr);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetWorldCamera(home.UICamera.Get());
    canvas.UpdateRootPlacement();

    engine::SceneObject& menuObject = ui.FullScreen("MenuScreen", &canvasObject).Owner();
    // Has to be in place before the next two calls, whose Require throws without it.
    menuObject.AddComponent<UI_Menu>();
    BuildPages(ui, menuObject, config);
    BuildFooter(ui, menuObject, config);
    // The screens are siblings of the menu, added after it so that they lie over it; among them a
    // later one covers an earlier one, so the versus screen lies over the loader.
    LoaderScreen& loader = BuildLoaderScreen(ui, canvasObject, config);
    BuildStartScreen(ui, canvasObject, config);
    BuildEndScreen(ui, canvasObject, config);
    BuildBaseAttackedPopup(ui, canvasObject, config);
    // Runs after BuildPages and BuildFooter, since it searches the menu for the pages and tabs
    // they made.
    BuildArmory(scene, canvasObject, menuObject);

    UIManager& uiManager = scene.Spawn<UIManager>("UIManager");
    config.shell.ApplyTo(uiManager);
    uiManager.canvas = canvas;
    uiManager.menuCanvas = menuObject;
    uiManager.loaderScreen = loader;

    BuildMessagePopup(ui, scene, config);
}

void StartupScenes::BuildBattleScene(engine::Scene& scene) {
    scene.Spawn<SceneController>("SceneController");
}
