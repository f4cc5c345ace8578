/*
 * Gives the shell tests a complete, hand-wired home scene and records what happens in it. The
 * ShellTest constructor resets static state, subscribes to the screen log, registers the battle
 * scene and then calls Build, which creates the objects, connects their references and keeps raw
 * pointers to them. Clicks, popup hides and log lines end up in counters and lists that a test
 * reads after driving the scene.
 */
#pragma once

#include "tests/support/ExpectNear.h"
// A home-scene shell built the way a scene builder would: the canvas with the menu (eight pages,
// each with an action button, and a footer of six tab buttons), the loading screen, an unstable
// popup on a canvas above, the home camera rig, the scene loader and a registered battle scene.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/GameTypes.h"
#include "game/core/base/GameUIView.h"
#include "game/core/base/ScreenLog.h"
#include "game/core/startup/LoaderScreen.h"
#include "game/core/ui/UiBuilder.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/core/ui/menu/UI_MenuPage.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"
#include "game/core/ui/popups/IUnstablePopup.h"
#include "game/home/shell/HomeCamera.h"
#include "game/home/shell/SceneManager.h"
#include "game/home/shell/UIManager.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/StubGameFlow.h"

namespace shell_test {

using ::ExpectNear;

inline constexpr const char* BattleSceneName = "BattleScene";
inline constexpr int BattleSceneLoadFrames = 30;

// Build creates the pages in this order and VisiblePages reports them in it, so expected lists
// must follow it too.
inline constexpr MenuPage AllPages[] = {MenuPage::MapPage,    MenuPage::BasePage,        MenuPage::ShopPage,
                                        MenuPage::ArmoryPage, MenuPage::LeaderboardPage, MenuPage::BattlePage,
                                        MenuPage::SkillPage,  MenuPage::StrategyPage};
// The order of the tabs from left to right. SkillPage and StrategyPage have no tab, so
// footerButtons and footerTabs hold no entry for them.
inline constexpr MenuPage FooterPages[] = {MenuPage::BasePage,        MenuPage::ShopPage,
                                           MenuPage::MapPage,         MenuPage::ArmoryPage,
                                           MenuPage::LeaderboardPage, MenuPage::BattlePage};

// A popup that closes whenever the page changes, with a close and a confirm button.
class ProbePopup final : public GameUIView<ProbePopup>, public Modules::Common::Scripts::IUnstablePopup {
public:
    // Counts each call before the base class does the hiding, so a call on a popup that is already
    // closed counts as well.
    void Hide(float time) override {
        ++hideCalls;
        GameUIView<ProbePopup>::Hide(time);
    }
    int hideCalls = 0;
};

// Lives in the battle scene; counts its start.
class BattleSceneProbe final : public engine::Component {
public:
    // Static because the probe is spawned by the battle scene's builder, where a test holds no
    // pointer to it. The ShellTest constructor sets it back to zero, otherwise counts would carry
    // over between tests.
    static inline int starts = 0;

protected:
    void Start() override { ++starts; }
};

class ShellTest : public GameTest {
protected:
    ShellTest() {
        // Screen state is static and outlives a fixture, so it is reset here and again in the
        // destructor; a size changed by one test must not reach the next.
        engine::Screen::Reset();
        BattleSceneProbe::starts = 0;
        // Subscribed before Build runs, so lines logged during construction are collected as well.
        screenLines =
            ScreenLog::Changed().Subscribe([this](const std::string& line) { lines.push_back(line); });
        sceneManager.RegisterScene(
            BattleSceneName, [](engine::Scene& scene) { scene.Spawn<BattleSceneProbe>("BattleRoot"); },
            BattleSceneLoadFrames);
        Build(TestScene());
    }
    ~ShellTest() override { engine::Screen::Reset(); }

    // Building

    engine::RectTransform& Rect(const std::string& name, engine::SceneObject* parent, engine::Vector2 center,
                                engine::Vector2 size) {
        return UiBuilder(TestScene()).Rect(name, parent, center, size);
    }

    engine::RectTransform& FullScreen(const std::string& name, engine::SceneObject* parent) {
        return UiBuilder(TestScene()).FullScreen(name, parent);
    }

    engine::Button& MakeButton(const std::string& name, engine::SceneObject& parent, engine::Vector2 center,
                               engine::Vector2 size = {160, 100}) {
        return UiBuilder(TestScene()).MakeButton(name, parent, center, size, "");
    }

    // Rect, FullScreen and MakeButton place their objects in TestScene() whatever scene is passed
    // here, so the argument has to be TestScene(), as in the constructor.
    void Build(engine::Scene& scene) {
        // The pages follow the menu only while a game flow is there.
        GameServices::Register<IGameFlow>(gameFlow);

        // This is the game's own component in the scene, separate from the inherited sceneManager
        // member that scenes are registered with.
        loader = &scene.Spawn<::SceneManager>("SceneManager");

        engine::SceneObject& rig = scene.CreateObject("HomeCamera");
        homeCamera = &rig.AddComponent<HomeCamera>();
        engine::SceneObject& uiCameraObject = scene.CreateObject("UICamera", &rig);
        uiCamera = &uiCameraObject.AddComponent<engine::Camera>();
        homeCamera->UICamera = uiCamera;

        engine::SceneObject& canvasObject = scene.CreateObjectWith<engine::RectTransform>("Canvas", nullptr);
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        canvas->UpdateRootPlacement();

        engine::SceneObject& menuObject = FullScreen("Menu", &canvasObject).Owner();
        menu = &menuObject.AddComponent<UI_Menu>();
        engine::SceneObject& pagesObject = FullScreen("Pages", &menuObject).Owner();
        menu->pagesContainer = pagesObject;
        for (MenuPage page : AllPages) {
            engine::SceneObject& pageObject = FullScreen(MenuPageName(page), &pagesObject).Owner();
            auto& group = pageObject.AddComponent<engine::CanvasGroup>();
            auto& pageUi = pageObject.AddComponent<UI_MenuPage>();
            pageUi.canvasGroup = group;
            pageUi.page = page;
            pages[page] = &pageUi;
            engine::Button& action =
                MakeButton(std::string(MenuPageName(page)) + "Action", pageObject, {0, 300});
            pageActions[page] = &action;
            // The page is captured by copy because the loop variable is gone by the time a click
            // arrives.
            subscriptions.Add(action.OnClick().Subscribe([this, page] { pageActionClicks.push_back(page); }));
        }
        engine::SceneObject& footerObject = Rect("Footer", &menuObject, {0, -860}, {1080, 200}).Owner();
        menu->footerContainer = footerObject;
        // Six tabs with centres 180 apart, from -450 to 450. Each is 160 wide, which leaves gaps
        // of 20, and the row spans -530 to 530 inside the 1080 wide footer.
        float x = -450;
        for (MenuPage page : FooterPages) {
            const std::string name = std::string(MenuPageName(page)) + "Tab";
            engine::Button& tab = MakeButton(name, footerObject, {x, 0});
            x += 180;
            footerButtons[page] = &tab;
            auto& footerTab = tab.Owner().AddComponent<UI_footerPageBtn>();
            footerTab.parentPage = page;
            footerTab.focusImg =
                Rect(name + "Highlight", &tab.Owner(), {}, {160, 100}).Owner().AddComponent<engine::Image>();
            // The highlight is as large as the tab and lies on top of it, so it must not catch the
            // tap meant for the button. The icon below is excluded for the same reason.
            footerTab.focusImg->SetRaycastTarget(false);
            engine::RectTransform& icon = Rect(name + "Icon", &tab.Owner(), {0, 10}, {60, 60});
            footerTab.iconGo = icon;
            footerTab.iconImg = icon.Owner().AddComponent<engine::Image>();
            footerTab.iconImg->SetRaycastTarget(false);
            footerTab.titleText = Rect(name + "Title", &tab.Owner(), {0, -30}, {160, 30}).Owner();
            footerTabs[page] = &footerTab;
        }

        engine::SceneObject& loaderObject = FullScreen("LoaderScreen", &canvasObject).Owner();
        loaderObject.AddComponent<engine::Image>(); // blocks taps while loading
        loaderScreen = &loaderObject.AddComponent<LoaderScreen>();
        engine::SceneObject& sliderObject =
            Rect("LoadingSlider", &loaderObject, {0, -600}, {800, 40}).Owner();
        slider = &sliderObject.AddComponent<engine::Slider>();
        loaderScreen->loadingSlider = slider;
        // Switched off once its slider is connected, so a test starts with IsLoaderOpen() false.
        loaderObject.SetActive(false);

        engine::SceneObject& uiObject = scene.CreateObject("UIManager");
        ui = &uiObject.AddComponent<UIManager>();
        ui->canvas = canvas;
        ui->menuCanvas = menuObject;
        ui->loaderScreen = loaderScreen;

        engine::SceneObject& popupCanvasObject =
            scene.CreateObjectWith<engine::RectTransform>("Popups", nullptr);
        auto& popupCanvas = popupCanvasObject.AddComponent<engine::Canvas>();
        // Puts the popup above the main canvas, whose sorting order is left untouched, so its
        // full-screen backdrop covers the menu.
        popupCanvas.SetSortingOrder(10);
        popupCanvas.UpdateRootPlacement();
        engine::SceneObject& popupObject = FullScreen("ProbePopup", &popupCanvasObject).Owner();
        popupObject.AddComponent<engine::Image>(); // the backdrop
        auto& popupGroup = popupObject.AddComponent<engine::CanvasGroup>();
        popup = &popupObject.AddComponent<ProbePopup>();
        popup->canvasGroup = popupGroup;
        popupClose = &MakeButton("Close", popupObject, {300, 500});
        popupConfirm = &MakeButton("Confirm", popupObject, {0, -200});
        // Closing by button goes through ProbePopup::Hide and so adds to hideCalls. A test that
        // counts hides caused by something else has to allow for that.
        subscriptions.Add(popupClose->OnClick().Subscribe([this] { popup->Hide(0.0f); }));
        subscriptions.Add(popupConfirm->OnClick().Subscribe([this] { ++popupConfirms; }));
        popupObject.SetActive(false);
        // Without this registration the UIManager would not know the popup, since nothing else
        // here connects the two.
        ui->AddUnstablePopup(*popup);
    }

    // Queries

    std::vector<MenuPage> VisiblePages() const {
        // ActiveInHierarchy takes the parents into account: with the menu or the pages container
        // switched off the list is empty, even if a page itself is still on.
        std::vector<MenuPage> visible;
        for (MenuPage page : AllPages)
            if (pages.at(page)->Owner().ActiveInHierarchy()) visible.push_back(page);
        return visible;
    }
    // ActiveSelf looks at the popup's own switch only and ignores the state of its canvas.
    bool IsPopupOpen() const { return popup->Owner().ActiveSelf(); }
    bool IsLoaderOpen() const { return loaderScreen->Owner().ActiveSelf(); }
    // Hands over the collected lines and leaves the list empty, so a second call returns just the
    // lines logged since the first.
    std::vector<std::string> TakeLines() { return std::exchange(lines, {}); }

    StubGameFlow gameFlow;
    engine::Input input;
    ::SceneManager* loader = nullptr;
    // The component pointers here and in the maps below are filled by Build and own nothing. The
    // objects belong to the scene, so a pointer must not be used after a test destroys its object
    // or the scene.
    HomeCamera* homeCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::Canvas* canvas = nullptr;
    UIManager* ui = nullptr;
    UI_Menu* menu = nullptr;
    LoaderScreen* loaderScreen = nullptr;
    engine::Slider* slider = nullptr;
    ProbePopup* popup = nullptr;
    engine::Button* popupClose = nullptr;
    engine::Button* popupConfirm = nullptr;
    std::map<MenuPage, UI_MenuPage*> pages;
    std::map<MenuPage, engine::Button*> pageActions;
    std::map<MenuPage, engine::Button*> footerButtons;
    std::map<MenuPage, UI_footerPageBtn*> footerTabs;
    std::vector<MenuPage> pageActionClicks;
    int popupConfirms = 0;
    std::vector<std::string> lines;
    // The subscriptions are declared after the lists and counters their callbacks write to.
    // Members are destroyed in reverse order, so they go first; keep them last when adding fields.
    engine::SubscriptionSet subscriptions;
    engine::Subscription screenLines;
};

} // namespace shell_test
