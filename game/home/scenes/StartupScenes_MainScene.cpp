/*
 * Loads and checks the home scene's two assets and turns them into live objects. FromJson collects
 * the problems of each asset before anything is built; BuildMainScene then hands the values down
 * to the helpers, which apply the component groups and fill in the references between the parts.
 * The order matters: the menu object gets its UI_Menu before the pages and the footer are made,
 * and the armory and skills find their pages and tabs by searching the finished menu. The UI
 * templates and the battle scene, which has values of its own, are set up here too.
 */
#include "game/home/scenes/StartupScenes.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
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
#include "game/armory/scene/EquippedRowScene.h"
#include "game/armory/scene/SkillsScene.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/battle/BattleSceneBuilder.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/GameAudioAssets.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/startup/LoaderScreen.h"
#include "game/core/ui/UiBuilder.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/core/ui/menu/UI_MenuPage.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"
#include "game/core/ui/popups/SimpleMessagePopup.h"
#include "game/home/armory/ArmoryBridges.h"
#include "game/home/flow/GameManager.h"
#include "game/home/flow/ProgressionHostBridge.h"
#include "game/home/flow/SceneController.h"
#include "game/home/settings/SettingsPanelScene.h"
#include "game/home/shell/HomeCamera.h"
#include "game/home/shell/SceneManager.h"
#include "game/home/shell/UIManager.h"
#include "game/home/versus/StartScreenUI.h"
#include "game/modes/ModesMainScene.h"
#include "game/modes/ProfileDataUIVisualiser.h"
#include "game/progression/ProgressionMainScene.h"
#include "game/progression/endscreen/OldBattleEndView.h"

using Modules::Home::Scripts::Managers::GameManager;
using Modules::Home::StartScreen::StartScreenUI;

namespace {

// Turns a lookup that found nothing into an exception naming the part, so callers can use the
// result as a reference. BuildPages and BuildFooter rely on it for the UI_Menu that BuildMainScene
// adds just before them.
template <class T> T& Require(T* found, const char* what) {
    if (found == nullptr) throw InspectorInitializationException(engine::Str("MainScene: no ", what));
    return *found;
}

// The rules of the home layout that its field list does not say: each page once and named,
// each footer button on a page that is there, a battle scene load of at least a frame.
void CheckLayoutRules(SceneAsset& asset, const engine::Json& json, const HomeSceneLayout& layout) {
    // Works on the raw JSON because the parsed layout cannot tell a missing "page" from an
    // authored MapPage. The problem is noted with its index, as in Pages[2].page. Items that are
    // not objects are passed over here, as their shape is the field list's concern.
    const auto named = [&](const char* list, const engine::Json& items) {
        if (!items.is_array()) return;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].is_object() && !items[i].contains("page"))
                asset.Problem(engine::Str(list, "[", i, "].page"), "no page named");
    };
    if (json.is_object() && json.contains("Pages")) named("Pages", json["Pages"]);
    if (json.is_object() && json.contains("Footer") && json["Footer"].is_object() &&
        json["Footer"].contains("buttons"))
        named("Footer.buttons", json["Footer"]["buttons"]);
    // Compares each page with the ones before it, so a pair is reported once: MapPage at 0 and 2
    // gives one problem, when i is 2 and j is 0.
    for (std::size_t i = 0; i < layout.pages.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (layout.pages[j].page == layout.pages[i].page)
                asset.Problem("Pages", engine::Str(MenuPageName(layout.pages[i].page), " twice"));
    // Only this direction is required: a page may do without a footer button, but a button may not
    // do without its page.
    for (const HomeSceneLayout::FooterButton& button : layout.footer.buttons) {
        const bool hasPage =
            std::any_of(layout.pages.begin(), layout.pages.end(),
                        [&](const HomeSceneLayout::Page& p) { return p.page == button.page; });
        if (!hasPage) asset.Problem("Footer.buttons", engine::Str(MenuPageName(button.page), " has no page"));
    }
    if (layout.battleScene.asyncLoadFrames < 1) asset.Problem("BattleScene.asyncLoadFrames", "below 1");
}

// Creates the components without a place in the UI tree, before any UI is made. Problems met while
// applying their groups stay in assets.scene and are raised at the end of BuildMainScene.
void BuildManagers(engine::Scene& scene, MainSceneAssets& assets) {
    // The flow comes first: the pages look for it when they are created.
    assets.scene.Apply(scene.Spawn<GameManager>("GameManager"));
    assets.scene.Apply(scene.Spawn<BattleGameDataManager>("BattleGameDataManager"));
    // This global class is the home scene's loader, which SceneController asks to unload the
    // battle. It is not engine::SceneManager, which holds the registered scenes, so the leading
    // colons matter.
    scene.Spawn<::SceneManager>("SceneManager");
    ProgressionMainScene::BuildManagers(scene, assets.scene);
    scene.Spawn<ProgressionHostBridge>("ProgressionHostBridge");
    ModesMainScene::BuildManagers(scene, assets.scene);

    // The audio manager takes its sounds before it wakes.
    engine::SceneObject& audioObject = scene.CreateObject("AudioManager");
    // Components added to an inactive object do not wake yet, which leaves time to apply the
    // settings; SetActive(true) below then wakes the manager.
    audioObject.SetActive(false);
    AudioManager& audio = audioObject.AddComponent<AudioManager>();
    // Without a running audio system the settings are skipped, and a failed apply only logs a
    // warning. The manager is made in either case, so sound problems do not stop the home scene,
    // unlike a broken scene or shell group.
    if (const engine::AudioSystem* system = engine::AudioSystem::TryCurrent()) {
        if (engine::Status applied = GameAudioAssets::ApplyBundledManagerSettings(audio, system->Clips());
            !applied)
            engine::Log::Warning("MainScene: the audio manager keeps its defaults: " +
                                 applied.ErrorMessage());
    }
    audioObject.SetActive(true);
    scene.Spawn<HapticManager>("HapticManager");
}

HomeCamera& BuildHomeCamera(engine::Scene& scene, MainSceneAssets& assets) {
    engine::SceneObject& rig = scene.CreateObject("HomeCamera");
    HomeCamera& home = rig.AddComponent<HomeCamera>();
    // Applied before the position is set, because defaultPos can come from the shell's values.
    assets.shell.Apply(home);
    rig.GetTransform().SetLocalPosition(home.defaultPos);
    // Both cameras are children of the rig and so move with it. This one later becomes the main
    // canvas's world camera.
    home.UICamera = scene.CreateObject("UICamera", &rig).AddComponent<engine::Camera>();
    home.BaseCamera = scene.CreateObject("BaseCamera", &rig).AddComponent<engine::Camera>();
    return home;
}

// Makes one full-screen object per layout page, named after the page, with its background, canvas
// group, UI_MenuPage and title. Only the map page gets its content here; the other features add
// theirs once the whole menu stands.
void BuildPages(UiBuilder& ui, engine::SceneObject& menuObject, MainSceneAssets& assets) {
    engine::SceneObject& pages = ui.FullScreen("Pages", &menuObject).Owner();
    Require(menuObject.GetComponent<UI_Menu>(), "menu").pagesContainer = pages;
    for (const HomeSceneLayout::Page& values : assets.layout.pages) {
        engine::RectTransform& rect = ui.FullScreen(MenuPageName(values.page), &pages);
        engine::SceneObject& page = rect.Owner();
        ui.Picture(ui.FullScreen("Background", &page), values.background, false);
        auto& group = page.AddComponent<engine::CanvasGroup>();
        auto& pageUi = page.AddComponent<UI_MenuPage>();
        pageUi.canvasGroup = group;
        // BuildArmory and BuildSkills find their pages by this value and not by the object's name.
        pageUi.page = values.page;
        ui.Label("Title", page, {0, 760}, {900, 90}, values.title);
        if (values.page == MenuPage::MapPage) ProgressionMainScene::BuildMapPage(ui, page, assets.scene);
    }
}

// Lays the tabs out side by side in a bar 1080 wide and gives each UI_footerPageBtn the parts it
// switches. An empty button list leaves just the bar.
void BuildFooter(UiBuilder& ui, engine::SceneObject& menuObject, MainSceneAssets& assets) {
    const HomeSceneLayout::Footer& footer = assets.layout.footer;
    engine::RectTransform& footerRect = ui.Rect("Footer", &menuObject, {0, -860}, {1080, 200});
    footerRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ui.Picture(footerRect, footer.background, true);
    Require(menuObject.GetComponent<UI_Menu>(), "menu").footerContainer = footerRect.Owner();
    const auto count = static_cast<float>(footer.buttons.size());
    // With five buttons each slot is 216 wide and the centres run -432, -216, 0, 216, 432. The
    // test for zero avoids a division by zero when there are no buttons.
    const float width = count > 0 ? 1080.0f / count : 0.0f;
    float x = -540.0f + width / 2.0f;
    for (const HomeSceneLayout::FooterButton& values : footer.buttons) {
        const std::string name = std::string(MenuPageName(values.page)) + "Tab";
        // The button is 8 narrower than its slot, which leaves a gap between neighbours, while x
        // still advances by the full slot.
        engine::Button& button = ui.MakeButton(name, footerRect.Owner(), {x, 0}, {width - 8.0f, 180}, "");
        x += width;
        engine::SceneObject& tab = button.Owner();
        tab.GetComponent<engine::Image>()->SetColor(engine::Color::Clear()); // the highlight shows the focus
        auto& footerButton = tab.AddComponent<UI_footerPageBtn>();
        // The same group is applied to every tab. What differs per tab, such as its page, icon and
        // caption, is set afterwards from the layout.
        assets.scene.Apply(footerButton);
        footerButton.parentPage = values.page;
        footerButton.buttonRectTrans = tab.GetTransformAs<engine::RectTransform>();
        footerButton.focusImg =
            ui.Picture(ui.Rect("Highlight", &tab, {}, {width - 8.0f, 180}), "footer_highlight", false);
        // Starts at the height of an unfocused tab, since no tab has the focus while the footer is
        // being built.
        engine::RectTransform& icon = ui.Rect("Icon", &tab, {0, UI_footerPageBtn::UnfocusedIconY}, {90, 90});
        footerButton.iconGo = icon;
        footerButton.iconImg = ui.Picture(icon, values.icon, false);
        footerButton.titleText = ui.Label("Title", tab, {0, -50}, {width, 40}, values.caption).Owner();
        engine::RectTransform& badge = ui.Rect("NewBadge", &tab, {50, 70}, {36, 36});
        ui.Picture(badge, "badge_new", false);
        footerButton.newNotificationIcon = badge.Owner();
        engine::RectTransform& mark = ui.Rect("MarkBadge", &tab, {50, 70}, {30, 30});
        ui.Picture(mark, "badge_mark", false);
        footerButton.markNotificationIcon = mark.Owner();
    }
}

// Builds the loading screen as a child of the main canvas and returns it, so that BuildMainScene
// can hand it to the UIManager.
LoaderScreen& BuildLoaderScreen(UiBuilder& ui, engine::SceneObject& canvas, const HomeSceneLayout& layout) {
    engine::RectTransform& rect = ui.FullScreen("LoaderScreen", &canvas);
    ui.Picture(rect, layout.loaderScreen.background, true); // no taps reach the home while loading
    LoaderScreen& screen = rect.Owner().AddComponent<LoaderScreen>();
    ui.Label("Title", rect.Owner(), {0, -480}, {800, 80}, layout.loaderScreen.title);
    screen.loadingSlider =
        ui.Rect("LoadingSlider", &rect.Owner(), {0, -600}, {800, 40}).Owner().AddComponent<engine::Slider>();
    // Left inactive, so the home is visible and can be tapped until something switches the screen
    // on.
    rect.Owner().SetActive(false);
    return screen;
}

// Builds one profile card at height y in its parent and returns its component. The pictures, name
// and power start without authored content. The versus screen and the end screen both use it, so a
// change of size or layout here shows in both.
ProfileDataUIVisualiser& BuildProfileCard(UiBuilder& ui, engine::SceneObject& parent, const std::string& name,
                                          float y, bool withArmory) {
    engine::RectTransform& rect = ui.Rect(name, &parent, {0, y}, {900, 420});
    ProfileDataUIVisualiser& card = rect.Owner().AddComponent<ProfileDataUIVisualiser>();
    // The first child slides in and out.
    engine::RectTransform& content = ui.Rect("Content", &rect.Owner(), {}, {900, 420});
    ui.Picture(content, "profile_card_frame", false);
    card.profileImage = ui.Picture(ui.Rect("Avatar", &content.Owner(), {-330, 60}, {180, 180}), "", false);
    card.leagueImage = ui.Picture(ui.Rect("League", &content.Owner(), {330, 60}, {120, 120}), "", false);
    card.nameField = ui.Label("Name", content.Owner(), {0, 120}, {500, 70}, {});
    card.powerField = ui.Label("Power", content.Owner(), {0, 40}, {500, 60}, {});
    card.showsArmoryCards = withArmory;
    // The two placeholders exist only on a card that shows armory cards; on the others these
    // references stay unset, and showsArmoryCards tells the two kinds apart.
    if (withArmory) {
        card.systemCardPlaceholder = ui.Rect("SystemCard", &content.Owner(), {-150, -110}, {200, 160});
        card.missileCardPlaceholder = ui.Rect("MissileCard", &content.Owner(), {150, -110}, {200, 160});
    }
    return card;
}

// Builds the versus screen: two background halves, the middle message, the opponent's badges and
// details, and the duel part. Each piece is stored in a StartScreenUI field, and that component
// works through those references.
void BuildStartScreen(UiBuilder& ui, engine::SceneObject& canvas,
                      const HomeSceneLayout::VersusScreen& versus) {
    // Created active: it hides itself when it starts.
    engine::RectTransform& rect = ui.FullScreen("StartScreenUI", &canvas);
    engine::SceneObject& root = rect.Owner();
    auto& group = root.AddComponent<engine::CanvasGroup>();
    StartScreenUI& screen = root.AddComponent<StartScreenUI>();
    screen.canvasGroup = group;
    // The halves are 960 high with centres at 480 and -480, so they meet in the middle without a
    // gap or an overlap.
    engine::RectTransform& top = ui.Rect("TopPart", &root, {0, 480}, {1080, 960});
    ui.Picture(top, versus.background, false);
    screen.topPartContainer = top;
    engine::RectTransform& bottom = ui.Rect("BottomPart", &root, {0, -480}, {1080, 960});
    ui.Picture(bottom, versus.background, false);
    screen.bottomPartContainer = bottom;

    engine::SceneObject& middle = ui.Rect("MiddleMessage", &root, {0, 0}, {900, 160}).Owner();
    screen.middleMessageContainer = middle;
    engine::SceneObject& searching = ui.Label("Searching", middle, {}, {900, 80}, versus.searching).Owner();
    // The searching and revenge texts start hidden, while the versus emblem between them starts
    // visible.
    searching.SetActive(false);
    screen.searchingContainer = searching;
    engine::RectTransform& vs = ui.Rect("Vs", &middle, {}, {200, 120});
    ui.Picture(vs, versus.versusEmblem, false);
    screen.vsContainer = vs.Owner();
    engine::SceneObject& revenge = ui.Label("Revenge", middle, {0, -90}, {900, 80}, versus.revenge).Owner();
    revenge.SetActive(false);
    screen.revengeContainer = revenge;

    // The three badges share one rectangle, so only one can be readable at a time. Bot is left
    // active; Boss and Bonus are switched off.
    engine::SceneObject& badges = ui.Rect("OpponentBadges", &root, {0, -880}, {600, 80}).Owner();
    screen.opponentBotContainer = ui.Label("Bot", badges, {}, {600, 80}, versus.opponentBot).Owner();
    engine::SceneObject& boss = ui.Label("Boss", badges, {}, {600, 80}, versus.opponentBoss).Owner();
    boss.SetActive(false);
    screen.opponentBossContainer = boss;
    engine::SceneObject& bonus = ui.Label("Bonus", badges, {}, {600, 80}, versus.opponentBonus).Owner();
    bonus.SetActive(false);
    screen.opponentBonusContainer = bonus;
    screen.opponentAvatar = ui.Picture(ui.Rect("OpponentAvatar", &root, {-400, -760}, {120, 120}), "", false);
    screen.opponentRankImg = ui.Picture(ui.Rect("OpponentRank", &root, {400, -760}, {100, 100}), "", false);
    screen.opponentUsername = ui.Label("OpponentUsername", root, {0, -700}, {500, 60}, {});
    screen.opponentRankName = ui.Label("OpponentRankName", root, {0, -760}, {500, 50}, {});

    // Holds two pairs of cards at the same two places, one pair with armory placeholders and one
    // without. Cards 420 high at 420 and -420 leave 420 free between them, enough for the emblem
    // of 260.
    engine::RectTransform& duel = ui.FullScreen("DuelContainer", &root);
    screen.duelContainer = duel;
    screen.playerProfileDataUIVisualiserWithArmory =
        BuildProfileCard(ui, duel.Owner(), "PlayerWithArmory", 420, true);
    screen.opponentProfileDataUIVisualiserWithArmory =
        BuildProfileCard(ui, duel.Owner(), "OpponentWithArmory", -420, true);
    screen.playerProfileDataUIVisualiserWithoutArmory =
        BuildProfileCard(ui, duel.Owner(), "PlayerWithoutArmory", 420, false);
    screen.opponentProfileDataUIVisualiserWithoutArmory =
        BuildProfileCard(ui, duel.Owner(), "OpponentWithoutArmory", -420, false);
    engine::RectTransform& emblem = ui.Rect("VersusImage", &duel.Owner(), {}, {260, 260});
    ui.Picture(emblem, versus.versusEmblem, false);
    screen.versusImage = emblem;

    // Last, so it lies over everything of the screen.
    engine::RectTransform& blocker = ui.FullScreen("RaycastBlocker", &root);
    // The picture is invisible but still takes taps, so while the blocker is active nothing
    // beneath it reacts. It starts inactive.
    ui.Picture(blocker, "", true).SetColor(engine::Color::Clear());
    blocker.Owner().SetActive(false);
    screen.RaycastBlocker = blocker;
}

// Progression builds the end screen and returns its view with the panels that are still empty;
// this adds a profile card to each of those panels.
void BuildEndScreen(UiBuilder& ui, engine::SceneObject& canvas, MainSceneAssets& assets) {
    ProgressionMainScene::EndScreenParts parts =
        ProgressionMainScene::BuildEndScreen(ui, canvas, assets.scene);
    // The profile cards belong to the modes; the end screen fills them through the bridge.
    parts.view.playerProfileDataUIVisualisers.emplace_back(
        &BuildProfileCard(ui, parts.duelPlayerPanels, "PlayerProfile", 0, false).Owner());
    // The view receives the card's object and not its component, which suits
    // IProgressionModes::ShowProfile, as that takes a SceneObject. The duel cards are appended to
    // lists, one for each side.
    parts.view.opponentProfileDataUIVisualisers.emplace_back(
        &BuildProfileCard(ui, parts.duelOpponentPanels, "OpponentProfile", 0, false).Owner());
    // The attack panel shows only the player, so it has a single reference in place of a list.
    parts.view.playerAttackModeDataUIVisualiser =
        BuildProfileCard(ui, parts.attackPlayerPanel, "PlayerProfile", 0, false).Owner();
}

// Builds the popup for short messages, hidden at first. Its background comes from the layout, the
// component's own values from its group in the scene asset.
void BuildMessagePopup(UiBuilder& ui, engine::Scene& scene, MainSceneAssets& assets) {
    // On a canvas of its own over the main one; it never takes a tap.
    engine::SceneObject& canvasObject = scene.CreateObjectWith<engine::RectTransform>("PopupCanvas", nullptr);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    // Lifts this canvas above the main one, which is given no sorting order here.
    canvas.SetSortingOrder(20);
    canvas.UpdateRootPlacement();
    engine::RectTransform& rect = ui.FullScreen("SimpleMessagePopup", &canvasObject);
    engine::SceneObject& root = rect.Owner();
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    engine::RectTransform& container = ui.Rect("MessageContainer", &root, {0, 200}, {900, 140});
    ui.Picture(container, assets.layout.messagePopup.background, false);
    SimpleMessagePopup& popup = root.AddComponent<SimpleMessagePopup>();
    // The references are set after this call, so the asset's values cannot replace them.
    assets.scene.Apply(popup);
    popup.canvasGroup = group;
    popup.messageTextContainer = container;
    popup.messageText = ui.Label("MessageText", container.Owner(), {}, {860, 120}, {});
    root.SetActive(false);
}

// The skills' part, when the pages include the skill page.
void BuildSkills(engine::Scene& scene, engine::SceneObject& canvas, engine::SceneObject& menuObject) {
    // Both searches include inactive objects, so a page or tab that is switched off is still
    // found. A missing tab leaves its entry unset and does not stop the build; a missing page
    // does.
    SkillsScene::Parents parents;
    parents.canvas = &canvas;
    for (UI_MenuPage* page : menuObject.GetComponentsInChildren<UI_MenuPage>(engine::IncludeInactive::Yes))
        if (page->page == MenuPage::SkillPage) parents.skillPage = &page->Owner();
    for (UI_footerPageBtn* tab :
         menuObject.GetComponentsInChildren<UI_footerPageBtn>(engine::IncludeInactive::Yes))
        if (tab->parentPage == MenuPage::SkillPage) parents.skillFooterButton = tab;
    if (parents.skillPage != nullptr) SkillsScene::Build(scene, parents);
}

// The armory's part of the page set, when the pages include the armory page.
void BuildArmory(engine::Scene& scene, engine::SceneObject& canvas, engine::SceneObject& menuObject) {
    // Gathers the parents by page value from the finished menu, so the pages and the footer must
    // be built first. The map page goes along as the armory's home page.
    ArmoryScene::Parents parents;
    parents.canvas = &canvas;
    for (UI_MenuPage* page : menuObject.GetComponentsInChildren<UI_MenuPage>(engine::IncludeInactive::Yes)) {
        if (page->page == MenuPage::ArmoryPage) parents.armoryPage = &page->Owner();
        if (page->page == MenuPage::MapPage) parents.homePage = &page->Owner();
    }
    for (UI_footerPageBtn* tab :
         menuObject.GetComponentsInChildren<UI_footerPageBtn>(engine::IncludeInactive::Yes))
        if (tab->parentPage == MenuPage::ArmoryPage) parents.armoryFooterButton = tab;
    // Also skips the equipped row and the BuildSkills call below, so the skills are built only in
    // a layout that has the armory page as well.
    if (parents.armoryPage == nullptr) return;
    scene.Spawn<ArmoryShopBridge>("ArmoryShopBridge");
    scene.Spawn<ArmoryHomeScreenBridge>("ArmoryHomeScreenBridge");
    scene.Spawn<ArmorySecondGunBridge>("ArmorySecondGunBridge");
    ArmoryScene::Build(scene, parents);
    // The row of equipped items goes on the battle page; a layout without that page simply gets no
    // row.
    for (UI_MenuPage* page : menuObject.GetComponentsInChildren<UI_MenuPage>(engine::IncludeInactive::Yes))
        if (page->page == MenuPage::BattlePage) EquippedRowScene::Build(canvas, page->Owner());
    BuildSkills(scene, canvas, menuObject);
}

} // namespace

// Stops at the first asset that cannot be read, so the message concerns one asset. What the values
// contain is judged in FromJson.
engine::Result<MainSceneAssets> MainSceneAssets::Load() {
    auto scene = engine::Resources::LoadJson(AssetName);
    if (!scene) return engine::Result<MainSceneAssets>::Fail(scene.ErrorMessage());
    auto shell = engine::Resources::LoadJson(ShellAssetName);
    if (!shell) return engine::Result<MainSceneAssets>::Fail(shell.ErrorMessage());
    return FromJson(std::move(scene).Value(), std::move(shell).Value());
}

engine::Result<MainSceneAssets> MainSceneAssets::FromJson(engine::Json sceneJson, engine::Json shellJson) {
    // The scene's JSON is copied and not moved, because CheckLayoutRules below still reads it; the
    // shell's JSON is not needed again and is moved.
    MainSceneAssets assets{SceneAsset(AssetName, "Home scene values", sceneJson),
                           SceneAsset(ShellAssetName, "Shell values", std::move(shellJson)),
                           {}};
    // Every group the builders apply.
    assets.shell.Check<UIManager>();
    // Keep this list in step with the Apply calls of the builders: a group applied but not checked
    // would show its mistakes only while the scene is being built.
    assets.shell.Check<HomeCamera>();
    assets.scene.Check<GameManager>();
    assets.scene.Check<BattleGameDataManager>();
    assets.scene.Check<UI_footerPageBtn>();
    assets.scene.Check<SimpleMessagePopup>();
    ProgressionMainScene::Check(assets.scene);
    ModesMainScene::Check(assets.scene);
    SettingsPanelScene::Check(assets.scene);
    // Fills the layout from the whole asset and not from a component's group; its problems join
    // those already noted in assets.scene.
    assets.scene.ApplyWhole(assets.layout);
    // Runs only when the shapes are right. Otherwise fields that failed to read would hold
    // defaults and give misleading reports, such as a button without its page.
    if (assets.scene.Ok()) CheckLayoutRules(assets.scene, sceneJson, assets.layout);
    // The shell is reported first, so problems in the scene asset come to light only once the
    // shell's are solved.
    if (!assets.shell.Ok()) return engine::Result<MainSceneAssets>::Fail(assets.shell.ErrorMessage());
    if (!assets.scene.Ok()) return engine::Result<MainSceneAssets>::Fail(assets.scene.ErrorMessage());
    return assets;
}

// Progression registers its templates first, so a layout entry with a name already taken is
// skipped: the earlier registration wins.
void StartupScenes::RegisterTemplates(engine::SceneManager& scenes, const MainSceneAssets& assets) {
    ProgressionMainScene::RegisterTemplates(scenes);
    for (const auto& [name, sprite] : assets.layout.templates) {
        if (scenes.HasTemplate(name)) continue;
        // A copy by name: a structured binding cannot be captured by every compiler yet.
        scenes.RegisterTemplateWith<engine::RectTransform>(
            name, [sprite = sprite](engine::SceneObject& root) {
                auto& rect = root.GetTransformAs<engine::RectTransform>();
                rect.SetSizeDelta({64, 64});
                // A template without a sprite is still registered, as a bare 64 by 64 rectangle
                // with no image.
                if (sprite.empty()) return;
                engine::Image& image = root.AddComponent<engine::Image>();
                image.SetSprite(sprite);
                // A template's image flies over the screen, so it must not catch taps meant for
                // what lies beneath.
                image.SetRaycastTarget(false);
            });
    }
}

// Reads both assets anew at each call. The function stored by Register uses the other overload
// with values loaded earlier.
void StartupScenes::BuildMainScene(engine::Scene& scene) {
    auto assets = MainSceneAssets::Load();
    if (!assets) throw InspectorInitializationException(assets.ErrorMessage());
    BuildMainScene(scene, std::move(assets).Value());
}

// Builds the whole home scene in one pass. The assets come by value because Apply notes problems
// in them, and those notes belong to this build alone.
void StartupScenes::BuildMainScene(engine::Scene& scene, MainSceneAssets assets) {
    BuildManagers(scene, assets);
    HomeCamera& home = BuildHomeCamera(scene, assets);

    UiBuilder ui(scene);
    engine::SceneObject& canvasObject = scene.CreateObjectWith<engine::RectTransform>("MainCanvas", nullptr);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    // The home camera has to exist by now, and the canvas gets it before its root placement is
    // worked out.
    canvas.SetWorldCamera(home.UICamera.Get());
    canvas.UpdateRootPlacement();

    engine::SceneObject& menuObject = ui.FullScreen("MenuScreen", &canvasObject).Owner();
    menuObject.AddComponent<UI_Menu>();
    // Canvas children made later lie over earlier ones, so the loading, versus and end screens
    // cover the menu. Moving one of these calls changes what hides what.
    BuildPages(ui, menuObject, assets);
    BuildFooter(ui, menuObject, assets);
    LoaderScreen& loader = BuildLoaderScreen(ui, canvasObject, assets.layout);
    BuildStartScreen(ui, canvasObject, assets.layout.versusScreen);
    BuildEndScreen(ui, canvasObject, assets);
    ModesMainScene::BuildBaseAttackedPopup(ui, canvasObject, assets.scene);
    // Has to follow BuildPages and BuildFooter, as it searches the menu for their components.
    BuildArmory(scene, canvasObject, menuObject);
    SettingsPanelScene::Build(ui, canvasObject, menuObject, assets.scene);

    // Made once the canvas, the menu and the loading screen exist, since it takes references to
    // all three.
    UIManager& uiManager = scene.Spawn<UIManager>("UIManager");
    assets.shell.Apply(uiManager);
    uiManager.canvas = canvas;
    uiManager.menuCanvas = menuObject;
    uiManager.loaderScreen = loader;

    BuildMessagePopup(ui, scene, assets);
    // One check for all the Apply calls above, which only note their problems. The scene's objects
    // are already made when this throws.
    if (!assets.shell.Ok()) throw InspectorInitializationException(assets.shell.ErrorMessage());
    if (!assets.scene.Ok()) throw InspectorInitializationException(assets.scene.ErrorMessage());
}

// Loads the battle's values afresh and passes them on; a failed load throws before anything is
// spawned.
void StartupScenes::BuildBattleScene(engine::Scene& scene) {
    auto values = BattleSceneBuilder::LoadValues();
    if (!values) throw InspectorInitializationException(values.ErrorMessage());
    BuildBattleScene(scene, std::move(values).Value());
}

void StartupScenes::BuildBattleScene(engine::Scene& scene, SceneAsset battleValues) {
    // The controller comes first: it hands the scene to the game flow before the battle starts.
    scene.Spawn<SceneController>("SceneController");
    // The values are this call's own copy, so they can be moved into the battle's builder.
    BattleSceneBuilder::Build(scene, std::move(battleValues));
}
