/*
 * Exercises the home shell's UIManager against the menu, popup, canvas and input built by
 * ShellTest, plus a pipeline asset, an end view and a battle camera added here. Each test calls
 * the manager or the menu, advances time with Step at 60 frames a second where a fade or a start
 * is involved, then reads back widget state, the lines drained by TakeLines and the calls seen by
 * fake services. The fakes are registered in GameServices, so what the manager asks of the game
 * flow or the battle camera lands in file-level variables that the fixture sets again for each
 * test. The curve test at the end needs none of this and runs without the fixture.
 */
#include "game/home/shell/UIManager.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/ui/LayoutElement.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/IBattleCamera.h"
#include "game/modes/BaseManager.h"
#include "game/modes/BaseView.h"
#include "game/progression/endscreen/OldBattleEndView.h"
#include "tests/game/home/shell/ShellFixture.h"

using namespace shell_test;

namespace {

// What the shell asked of the game flow and the battle camera it reaches through GameServices,
// in order.
std::vector<std::string> hookCalls;
// The answer RecordingFlow gives about the previous battle. Tests change it before ShowMenuScreen
// to choose the page that opens, and the fixture puts it back to Defence.
GameplayType lastGameplay = GameplayType::Defence;
// The fake camera service lives as long as the program while the camera belongs to one test's
// scene, so the service goes through this handle, which the fixture points at the new camera each
// time.
engine::Handle<engine::Camera> battleCameraHandle;

// Only OpenHomeAfterBattle leaves a trace in hookCalls. The other overrides do nothing or return
// fixed values, so the exact comparison of hookCalls sees just that one request.
class RecordingFlow final : public IGameFlow {
public:
    GameplayType LastGameplayType() const override { return lastGameplay; }
    void OpenHome() override {}
    void OpenHomeAfterBattle() override { hookCalls.push_back("OpenHomeAfterBattle"); }
    void SetRenderingGameplayMode() override {}
    void BattleSceneReady() override {}
    bool IsOnboardingLevel() const override { return false; }
    int GetGoldAmountWithBossNumber(int /*bossLevelNumber*/) const override { return 0; }
};

// Hands out the current test's battle camera and refuses every clip distance override by returning
// false.
class RecordingBattleCamera final : public IBattleCamera {
public:
    engine::Camera* BattleCamera() const override { return battleCameraHandle.Get(); }
    bool OverrideClipDistancesByLayers(engine::LayerMask /*layers*/, float /*distance*/) override {
        return false;
    }
};

// Both fakes sit at file level so that they exist for every test and so that a test can pass the
// very same object to Unregister.
RecordingFlow recordingFlow;
RecordingBattleCamera recordingBattleCamera;

// The call log is shared by the tests of this file, so it is emptied before the fakes go in; a
// leftover entry would break the exact comparison in the end screen test.
void SetRecordingHooks() {
    hookCalls.clear();
    GameServices::Register<IGameFlow>(recordingFlow);
    GameServices::Register<IBattleCamera>(recordingBattleCamera);
}

// Builds a tier whose setting index is capped at 2: Tier(1) has setting index 1, while Tier(5)
// keeps TierIndex 5 but gets setting index 2.
QualityTier Tier(int index) {
    QualityTier tier;
    tier.TierName = "Tier " + std::to_string(index);
    tier.TierIndex = index;
    tier.QualitySettingIndex = std::min(index, 2);
    return tier;
}

// Adds to the shell what UIManager needs for end screens and blur: a battle camera, a pipeline
// asset with blur passes and a closed OldBattleEndView under the main canvas.
class UIManagerTest : public ShellTest {
protected:
    UIManagerTest() {
        // Pipeline and quality settings are static engine state, so they are reset before the
        // objects of this test are made and again in the destructor, which keeps one test's
        // default pipeline out of the next.
        engine::RenderPipeline::Reset();
        engine::QualitySettings::Reset();
        SetRecordingHooks();
        lastGameplay = GameplayType::Defence;
        battleCamera = &TestScene().Spawn<engine::Camera>("BattleCamera");
        battleCameraHandle = battleCamera;
        blurAsset = engine::RenderPipelineAsset::Create("HomePipeline");
        // Two blur passes around an unrelated one show that switching reaches each pass of that
        // name and leaves the rest alone. They begin enabled, so the switch-off at start is
        // visible.
        blurAsset->AddPass({"KawaseBlur", true});
        blurAsset->AddPass({"Outline", true});
        blurAsset->AddPass({"KawaseBlur", true});
        // The asset has to be in place before the step below, because the manager turns the blur
        // off on it when it starts.
        ui->renderPipelineAsset = blurAsset;
        engine::SceneObject& endObject = FullScreen("OldBattleEndView", &canvas->Owner()).Owner();
        auto& endGroup = endObject.AddComponent<engine::CanvasGroup>();
        endView = &endObject.AddComponent<OldBattleEndView>();
        endView->canvasGroup = endGroup;
        // EndViewOpen reads the active flag, so the view must be inactive for the tests to begin
        // with it closed.
        endObject.SetActive(false);
        Step(1); // UIManager starts: blur off
    }
    ~UIManagerTest() override {
        engine::RenderPipeline::Reset();
        engine::QualitySettings::Reset();
    }

    // Every "KawaseBlur" pass, in order.
    std::vector<bool> BlurPasses() const {
        std::vector<bool> states;
        for (const engine::RendererPass& pass : blurAsset->Passes())
            if (pass.name == "KawaseBlur") states.push_back(pass.enabled);
        return states;
    }
    // Index 1 is the Outline pass only as long as the constructor adds the passes in its present
    // order.
    bool OutlineEnabled() const { return blurAsset->Passes()[1].enabled; }

    bool EndViewOpen() const { return endView->Owner().ActiveSelf(); }

    engine::Camera* battleCamera = nullptr;
    OldBattleEndView* endView = nullptr;
    std::shared_ptr<engine::RenderPipelineAsset> blurAsset;
};

} // namespace

// Popups

TEST_F(UIManagerTest, RegisteredPopupsCloseOnEveryPageChange) {
    // Opens a known page first, so that the later move to the shop is a real page change.
    menu->OpenPage(MenuPage::MapPage, false);
    popup->Show(0);
    // Opening the map above has already hidden the registered popup once, so the count restarts at
    // zero and the log is drained; what follows then belongs to the shop page alone.
    popup->hideCalls = 0;
    TakeLines();

    menu->OpenPage(MenuPage::ShopPage, false);
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_EQ(popup->hideCalls, 1);
    // The order matters here: the page reports itself open before the popup is hidden.
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"page ShopPage opened", "view ProbePopup hidden"}));

    // Its buttons are gone with it.
    EXPECT_FALSE(input.ClickWidget(*popupConfirm));
    EXPECT_EQ(popupConfirms, 0);
    EXPECT_TRUE(input.ClickWidget(*pageActions[MenuPage::ShopPage]));

    // A page change with the popup already closed hides it again, harmlessly.
    menu->OpenPage(MenuPage::MapPage, true);
    // The count goes from 1 to 2 although the popup was closed, so Hide must tolerate being called
    // on a closed popup.
    EXPECT_EQ(popup->hideCalls, 2);
    EXPECT_FALSE(IsPopupOpen());
}

TEST_F(UIManagerTest, PopupsAreKeptInRegistrationOrderAndDestroyedOnesAreSkipped) {
    // Hand-built second popup with its own canvas group, registered after the one the shell
    // already holds.
    engine::SceneObject& secondObject = FullScreen("SecondPopup", &canvas->Owner()).Owner();
    secondObject.AddComponent<engine::CanvasGroup>();
    auto& second = secondObject.AddComponent<ProbePopup>();
    second.canvasGroup = *secondObject.GetComponent<engine::CanvasGroup>();
    ui->AddUnstablePopup(second);
    ui->AddUnstablePopup(*popup); // no duplicate check: hidden twice
    // The shell's own registration comes first, then the two made here, which gives popup, second,
    // popup.
    EXPECT_EQ(ui->GetUnstablePopups(),
              (std::vector<Modules::Common::Scripts::IUnstablePopup*>{popup, &second, popup}));

    ui->HideUnstablePopups();
    // One Hide per list entry: two entries for popup, one for second.
    EXPECT_EQ(popup->hideCalls, 2);
    EXPECT_EQ(second.hideCalls, 1);

    secondObject.Destroy();
    Step(1);
    // Only the destroyed popup's entry has gone; both entries of the other one remain and keep
    // their order.
    EXPECT_EQ(ui->GetUnstablePopups(),
              (std::vector<Modules::Common::Scripts::IUnstablePopup*>{popup, popup}));
    menu->OpenPage(MenuPage::BasePage, false);
    // The page change walks the same list, so the two remaining entries add two more calls: 2 + 2
    // = 4.
    EXPECT_EQ(popup->hideCalls, 4);
}

TEST_F(UIManagerTest, APopupsButtonsWorkOnlyWhileItIsOpen) {
    // The popup has not been shown yet, so its button must not react.
    EXPECT_FALSE(input.ClickWidget(*popupConfirm));

    popup->Show(0.5f);
    // 6 frames are 0.1 s of the 0.5 s fade, so this click arrives while the popup is still partly
    // transparent.
    Step(6); // fading in: already open
    EXPECT_TRUE(input.ClickWidget(*popupConfirm));
    EXPECT_EQ(popupConfirms, 1);

    EXPECT_TRUE(input.ClickWidget(*popupClose));
    // No Step lies between the click and this check: the close button shuts the popup at once,
    // without a fade.
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_FALSE(input.ClickWidget(*popupConfirm));
    EXPECT_FALSE(input.ClickWidget(*popupClose));
    EXPECT_EQ(popupConfirms, 1);

    // Shown at once, then faded out over 0.3 s, which is 18 frames. The 30 steps leave a margin,
    // and the button has to be dead after a timed hide too.
    popup->Show(0);
    popup->Hide(0.3f);
    Step(30);
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_FALSE(input.ClickWidget(*popupConfirm));
    // Still the single confirm from the first opening; none of the refused clicks reached the
    // handler.
    EXPECT_EQ(popupConfirms, 1);
}

// Follows one page button and one footer tab through three kinds of cover: a fading popup, the
// loading screen and a hidden menu.
TEST_F(UIManagerTest, ATapOnAButtonUnderAFadingOrInactiveViewDoesNothing) {
    menu->OpenPage(MenuPage::MapPage, false);
    engine::Button& mapAction = *pageActions[MenuPage::MapPage];
    engine::Button& shopTab = *footerButtons[MenuPage::ShopPage];

    popup->Show(0.5f);
    Step(6); // the popup is fading in over the page
    // Proves that the fade is still in progress, so the refused taps below are refused by a popup
    // that is not yet opaque.
    EXPECT_LT(popup->canvasGroup->Alpha(), 1.0f);
    EXPECT_FALSE(input.ClickWidget(mapAction));
    EXPECT_FALSE(input.ClickWidget(shopTab));

    popup->Hide(0.5f);
    Step(6); // fading out: still over the page
    EXPECT_TRUE(IsPopupOpen());
    EXPECT_FALSE(input.ClickWidget(mapAction));
    // Together with the 6 frames above this makes 36 frames or 0.6 s, past the end of the 0.5 s
    // fade, and the page gets its taps back.
    Step(30);
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_TRUE(input.ClickWidget(mapAction));

    // The loading screen covers the whole menu.
    ui->ToggleLoaderScreen(true);
    EXPECT_FALSE(input.ClickWidget(mapAction));
    EXPECT_FALSE(input.ClickWidget(shopTab));
    ui->ToggleLoaderScreen(false);

    // A hidden menu screen takes no taps at all.
    ui->HideMenuScreen();
    EXPECT_FALSE(input.ClickWidget(mapAction));
    EXPECT_FALSE(input.ClickWidget(shopTab));
    // Exactly one click came through, the one made after the popup had gone and before the loader
    // was raised. The shop tab never got one, so the page is still the map.
    EXPECT_EQ(pageActionClicks, std::vector<MenuPage>{MenuPage::MapPage});
    EXPECT_EQ(menu->currentActivePage, MenuPage::MapPage);
}

// Screens

TEST_F(UIManagerTest, ShowMenuScreenOpensTheBattlePageAfterAnAttackBattleElseTheMap) {
    // The base scene is a plain object tied to a BaseManager; the loop below checks that the
    // manager hides and shows it along with the menu canvas.
    BaseManager& base = TestScene().Spawn<BaseManager>("BaseManager");
    engine::SceneObject& baseScene = TestScene().CreateObject("HomeBase");
    base.baseSceneObject = baseScene;
    struct Case {
        GameplayType last;
        MenuPage opened;
    };
    // Only Attack leads to the battle page; Defence and Duel both lead to the map.
    const Case cases[] = {{GameplayType::Defence, MenuPage::MapPage},
                          {GameplayType::Attack, MenuPage::BattlePage},
                          {GameplayType::Duel, MenuPage::MapPage}};
    for (const Case& c : cases) {
        SCOPED_TRACE(GameplayTypeName(c.last));
        lastGameplay = c.last;
        // Each round starts from a hidden menu with the end view open, so that ShowMenuScreen has
        // something to undo in every case.
        ui->HideMenuScreen();
        EXPECT_FALSE(ui->menuCanvas->ActiveSelf());
        EXPECT_FALSE(baseScene.ActiveSelf());
        endView->Show(0);
        TakeLines();

        ui->ShowMenuScreen();
        EXPECT_TRUE(ui->menuCanvas->ActiveSelf());
        EXPECT_TRUE(baseScene.ActiveSelf());
        EXPECT_FALSE(EndViewOpen());
        EXPECT_EQ(menu->currentActivePage, c.opened);
        EXPECT_EQ(VisiblePages(), std::vector<MenuPage>{c.opened});
        // Fixes the order of the steps: the menu screen is shown, the end view is hidden, and only
        // then does the page open.
        EXPECT_EQ(TakeLines(),
                  (std::vector<std::string>{"view MenuScreen shown", "view OldBattleEndView hidden",
                                            std::string("page ") + MenuPageName(c.opened) + " opened"}));
    }
    ui->HideMenuScreen();
    EXPECT_FALSE(baseScene.ActiveSelf());
    EXPECT_EQ(TakeLines(), std::vector<std::string>{"view MenuScreen hidden"});
}

TEST_F(UIManagerTest, EndScreensAreDrawnByTheBattleCameraAndTheWayHomeByTheHomeCamera) {
    // Starts from overlay mode, so the camera mode seen after the end screen opens must come from
    // that call.
    ui->MakeCanvasScreenSpaceOverlay();
    int completions = 0;
    ui->ShowBattleCompletedScreen(GameplayType::Defence, [&] { ++completions; });
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->WorldCamera(), battleCamera);
    EXPECT_TRUE(EndViewOpen());
    EXPECT_TRUE(endView->IsWinScreen());
    EXPECT_EQ(endView->ShownGameplayType(), GameplayType::Defence);
    // 0.6 s is 36 frames: after 35 the callback has not run, and after 37 it has run once.
    Step(35);
    EXPECT_EQ(completions, 0); // the 0.6 s fade is still running
    Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(endView->canvasGroup->Alpha(), 1.0f);

    // A missing callback is skipped.
    ui->ShowBattleCompletedScreen(GameplayType::Duel);
    EXPECT_EQ(endView->ShownGameplayType(), GameplayType::Duel);
    // 40 frames let the second fade finish before the failure screen is tried.
    Step(40);

    // Back to overlay and a closed view, so the failure screen has to set up the camera and the
    // fade by itself rather than inherit them from the win screen.
    ui->MakeCanvasScreenSpaceOverlay();
    endView->Hide(0);
    ui->ShowBattleFailedScreen(GameplayType::Attack);
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->WorldCamera(), battleCamera);
    EXPECT_FALSE(endView->IsWinScreen());
    EXPECT_EQ(endView->ShownGameplayType(), GameplayType::Attack);
    Step(40);
    // 40 frames are about 0.67 s, short of the full second; the next 25 bring it to 65 frames or
    // 1.08 s.
    EXPECT_LT(endView->canvasGroup->Alpha(), 1.0f); // a 1 s fade
    Step(25);
    EXPECT_FLOAT_EQ(endView->canvasGroup->Alpha(), 1.0f);

    ui->OpenHomeAfterBattle();
    // Going home hands the canvas back to the UI camera and passes the request on to the game flow
    // exactly once.
    EXPECT_EQ(canvas->WorldCamera(), uiCamera);
    EXPECT_EQ(hookCalls, std::vector<std::string>{"OpenHomeAfterBattle"});
    // The first screen's callback is not run again by the screens that came after it.
    EXPECT_EQ(completions, 1);
}

TEST_F(UIManagerTest, TheBasePreviewIsTheBaseViewsAndHidesTheFooter) {
    ui->ShowBasePreview(); // no base view loaded: nothing happens
    BaseView& view = TestScene().Spawn<BaseView>("BaseView");
    engine::SceneObject& preview = TestScene().CreateObject("Preview");
    // Starts inactive, so that the active flag seen below can only come from ShowBasePreview.
    preview.SetActive(false);
    view.previewPanel = preview;
    ui->ShowBasePreview();
    EXPECT_TRUE(preview.ActiveSelf());
    // The footer gives way while the preview is up and returns when it is hidden.
    EXPECT_FALSE(menu->IsFooterShown());
    ui->HideBasePreview();
    EXPECT_FALSE(preview.ActiveSelf());
    EXPECT_TRUE(menu->IsFooterShown());
}

TEST_F(UIManagerTest, WithoutTheFeaturesBehindItsHooksTheShellStillRuns) {
    // Takes out both fakes, so every call below has to manage without a game flow and without a
    // battle camera.
    GameServices::Unregister<IGameFlow>(recordingFlow);
    GameServices::Unregister<IBattleCamera>(recordingBattleCamera);
    ui->ShowMenuScreen();
    // With no flow to name the last battle, the menu opens on the map, the same page as after
    // Defence.
    EXPECT_EQ(menu->currentActivePage, MenuPage::MapPage);
    ui->ShowBattleCompletedScreen(GameplayType::Defence, [] {});
    // The end screen still opens, but there is no battle camera to give the canvas, so its world
    // camera is null.
    EXPECT_EQ(canvas->WorldCamera(), nullptr);
    // The remaining calls only have to return without an error; the last check confirms that
    // HideMenuScreen still did its work among them.
    ui->ShowBattleFailedScreen(GameplayType::Duel);
    ui->OpenHomeAfterBattle();
    ui->HideMenuScreen();
    ui->ShowBasePreview();
    ui->HideBasePreview();
    EXPECT_FALSE(ui->menuCanvas->ActiveSelf());
}

TEST_F(UIManagerTest, CanvasModes) {
    // Walks through the two render modes and the two cameras in turn, reading the canvas after
    // each call.
    ui->MakeCanvasScreenSpaceCamera();
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
    ui->SetCanvasRenderGameplayCamera();
    EXPECT_EQ(canvas->WorldCamera(), battleCamera);
    ui->SetCanvasRenderHomeCamera();
    EXPECT_EQ(canvas->WorldCamera(), uiCamera);
    ui->MakeCanvasScreenSpaceOverlay();
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(ui->GetMainCanvas(), canvas);
}

TEST_F(UIManagerTest, BackToMenuIsNotImplemented) {
    // Caught by hand rather than with EXPECT_THROW because the message is compared as well. FAIL
    // covers the case where nothing is thrown.
    try {
        ui->BackToMenuBtnClick();
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "BackToMenuBtnClick method is not implemented");
    }
}

// Blur

TEST_F(UIManagerTest, KawaseBlurFollowsTheTierAndThePlatform) {
    // One platform and tier pair, and whether blur is expected on the end screens for it.
    struct Case {
        engine::RuntimePlatform platform;
        int tierIndex;
        bool blurOnEndScreens;
    };
    // Among these cases blur needs tier 2 and a platform other than Android: Editor with tier 2
    // has it, Editor with tier 1 and Android with tier 2 do not.
    const Case cases[] = {
        {engine::RuntimePlatform::Editor, 0, false},     {engine::RuntimePlatform::Editor, 1, false},
        {engine::RuntimePlatform::Editor, 2, true},      {engine::RuntimePlatform::IPhonePlayer, 2, true},
        {engine::RuntimePlatform::LinuxPlayer, 2, true}, {engine::RuntimePlatform::Android, 2, false},
        {engine::RuntimePlatform::Android, 0, false},
    };
    EXPECT_EQ(BlurPasses(), (std::vector<bool>{false, false})); // switched off when it started
    EXPECT_TRUE(OutlineEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(engine::RuntimePlatformName(c.platform), " tier ", c.tierIndex));
        // The platform is set first so that it is already in force when the tier change is
        // handled.
        engine::Application::SetPlatform(c.platform);
        ui->OnQualityTierChanged(Tier(c.tierIndex));
        EXPECT_EQ(ui->SupportsKawaseBlur(), c.blurOnEndScreens);

        ui->ShowBattleCompletedScreen(GameplayType::Defence);
        // Both blur passes must agree, since either one left behind would give a mixed pair such
        // as true, false.
        EXPECT_EQ(BlurPasses(), (std::vector<bool>{c.blurOnEndScreens, c.blurOnEndScreens}));
        ui->OpenHomeAfterBattle();
        // Home is shown without blur whatever the tier, so this holds for the supported cases too.
        EXPECT_EQ(BlurPasses(), (std::vector<bool>{false, false}));

        ui->ShowBattleFailedScreen(GameplayType::Defence);
        EXPECT_EQ(BlurPasses(), (std::vector<bool>{c.blurOnEndScreens, c.blurOnEndScreens}));
        // Switches off what the failure screen may have turned on, so the next case starts from
        // the same state.
        ui->ToggleKawaseBlur(false);
        EXPECT_TRUE(OutlineEnabled());
    }

    // Another tier index leaves the choice as it was.
    ui->OnQualityTierChanged(Tier(2));
    // On Android tier 2 has just given no blur. Repeating the same tier on the Editor turns
    // support on, and index 5, which is none of 0, 1 and 2, then leaves that true in place.
    engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
    ui->OnQualityTierChanged(Tier(2));
    ui->OnQualityTierChanged(Tier(5));
    EXPECT_TRUE(ui->SupportsKawaseBlur());
}

TEST_F(UIManagerTest, BlurSwitchesThePipelineInUseWhenNoneIsAuthoredAndNothingWithoutOne) {
    // Without an authored asset the manager falls back to the default pipeline, and the fixture's
    // reset means there is none of those yet either.
    ui->renderPipelineAsset = nullptr;
    ui->ToggleKawaseBlur(true); // no asset at all: nothing happens

    auto inUse = engine::RenderPipelineAsset::Create("Default");
    // Begins disabled, the opposite of the first switch, so a call that did nothing would be
    // noticed.
    inUse->AddPass({"KawaseBlur", false});
    engine::RenderPipeline::SetDefault(inUse);
    ui->ToggleKawaseBlur(true);
    // The result is optional, and comparing with a filled one also fails if the pass were not
    // found at all.
    EXPECT_EQ(inUse->IsPassEnabled("KawaseBlur"), std::optional<bool>(true));
    ui->ToggleKawaseBlur(false);
    EXPECT_EQ(inUse->IsPassEnabled("KawaseBlur"), std::optional<bool>(false));
    EXPECT_EQ(BlurPasses(), (std::vector<bool>{false, false})); // the old authored asset untouched
}

TEST_F(UIManagerTest, QualityTierChangesReachTheManagerAndANewOneStartsWithTheCurrentTier) {
    TestScene().Spawn<DataManager>("DataManager");
    QualityManager& quality = TestScene().Spawn<QualityManager>("QualityManager");
    // Tiers 0 to 2 are listed in index order, so the index passed below and the tier's own
    // TierIndex are the same number.
    quality.qualityTiers = {Tier(0), Tier(1), Tier(2)};
    // No call to OnQualityTierChanged is made here: the change has to reach the manager through
    // QualityManager.
    quality.SetQualityTierByIndex(2);
    EXPECT_TRUE(ui->SupportsKawaseBlur());
    quality.SetQualityTierByIndex(1);
    EXPECT_FALSE(ui->SupportsKawaseBlur());
    // Returns to tier 2, so the manager made next has a supported tier to pick up.
    quality.SetQualityTierByIndex(2);

    auto& fresh = TestScene().Spawn<UIManager>("FreshUIManager");
    // Before its first step the new manager has not started and still reports no support; one
    // frame later it has read the current tier, although no change was announced in between.
    EXPECT_FALSE(fresh.SupportsKawaseBlur());
    Step(1);
    EXPECT_TRUE(fresh.SupportsKawaseBlur());
}

// Templates

TEST_F(UIManagerTest, CurrencyIconTemplates) {
    // Distinct names make it visible which of the two templates was returned.
    ui->coinIconPrefab = {"CoinIcon", ""};
    ui->goldIconPrefab = {"GoldIcon", ""};
    EXPECT_EQ(ui->GetCurrencyIconPrefab(CurrencyType::Coin).templateName, "CoinIcon");
    EXPECT_EQ(ui->GetCurrencyIconPrefab(CurrencyType::GoldBar).templateName, "GoldIcon");
    // The value 2 is cast in to stand for a currency the lookup does not handle. It must throw
    // instead of returning some template, and the text of the error is checked too.
    try {
        (void)ui->GetCurrencyIconPrefab(static_cast<CurrencyType>(2));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "cardConfigPurchaseCurrencyType");
    }

    // Holds an old sprite first, so the overwrite can be seen.
    ui->arbitraryIconPrefab = {"Icon", "old"};
    const UIManager::UITemplate& icon = ui->GetUIAnimationPrefabWithSprite("chest");
    // The address is compared because the method returns the member itself, not a copy: a later
    // call with another sprite also changes what an earlier caller's reference shows.
    EXPECT_EQ(&icon, &ui->arbitraryIconPrefab);
    EXPECT_EQ(ui->arbitraryIconPrefab.sprite, "chest");
}

// EvaluateCurve is called on the class, so no shell or scene is needed.
TEST(UIManagerCurve, LinearBetweenKeysAndFlatBeyond) {
    const std::vector<engine::Vector2> keys = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    struct Case {
        float time;
        float value;
    };
    // The keys form a tent with its top at 0.5. Time 0.25 lies halfway up the first slope and
    // gives 0.5, 0.75 lies halfway down the second and gives 0.5 again, and -1 and 2 take the
    // value of the nearest end key.
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f},
                          {0.75f, 0.5f}, {1.0f, 0.0f}, {2.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(UIManager::EvaluateCurve(keys, c.time), c.value);
    }
    // The two short lists: no keys give 0, and a single key gives its own value, here 2, even at a
    // time away from it.
    EXPECT_FLOAT_EQ(UIManager::EvaluateCurve({}, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(UIManager::EvaluateCurve({{0.3f, 2.0f}}, 0.9f), 2.0f);
}
