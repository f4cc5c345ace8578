/*
 * Builds the settings panel into the home scene from the authored Layout values. Build first finds
 * the menu page that will carry the open button and gives up before creating anything if there is
 * none. It then creates the panel and its controller, and shares the same switches between the
 * controller and the audio and haptic managers. The developer tools come next, then the panel is
 * closed, and the open button is added last. Button taps reach their component through a handle
 * looked up at tap time, so a tap after the component is gone does nothing.
 */
#include "game/home/settings/SettingsPanelScene.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/armory/screens/ArmoryCardPopup.h"
#include "game/armory/screens/DebugUnlockCard.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/audio/SoundSettingBtnContainer.h"
#include "game/core/audio/UIToggleButton.h"
#include "game/core/base/SceneAsset.h"
#include "game/core/debug/DebugAddCurrency.h"
#include "game/core/debug/DebugAddDiamonds.h"
#include "game/core/debug/DebugChangeLevel.h"
#include "game/core/debug/DebugObject.h"
#include "game/core/debug/DebugResetData.h"
#include "game/core/debug/FpsBlock.h"
#include "game/core/ui/UiBuilder.h"
#include "game/core/ui/buttons/ButtonBinding.h"
#include "game/core/ui/menu/UI_MenuPage.h"
#include "game/core/ui/settings/SettingsPanelController.h"

namespace {

using Layout = SettingsPanelScene::Layout;

// A manager of the scene being built (not yet awake, so not yet its type's instance).
template <class T> T* InScene(engine::Scene& scene) {
    // Roots are searched in order and the first match wins. Inactive objects are included, so a
    // component on a closed screen is found too. Callers must handle null, which means that no
    // root holds a T.
    for (engine::SceneObject* root : scene.RootObjects())
        if (T* found = root->GetComponentInChildren<T>(engine::IncludeInactive::Yes)) return found;
    return nullptr;
}

// A button that calls `action` on the component while it lives.
template <class Hook>
void HookButton(UiBuilder& ui, engine::SceneObject& parent, const std::string& name, engine::Vector2 center,
                const AuthoredText& caption, Hook& hook, std::function<void(Hook&)> action) {
    engine::Button& button = ui.MakeButton(name, parent, center, {420, 90}, "button_grey");
    ui.Label("Caption", button.Owner(), {}, {400, 70}, caption);
    // The binding outlives this call, so it keeps a handle and its own copy of the action instead
    // of the `hook` reference.
    const engine::Handle<Hook> handle(&hook);
    ButtonBinding::Bind(button, [handle, action = std::move(action)] {
        if (Hook* h = handle.Get()) action(*h);
    });
}

// Lays out one caption and switch row at height y and returns the toggle, so that the caller can
// hand the same object to the controller and to a manager.
UIToggleButton& Switch(UiBuilder& ui, engine::SceneObject& parent, const std::string& name, float y,
                       const AuthoredText& caption, bool shownOn) {
    ui.Label(name + "Caption", parent, {-200, y}, {400, 80}, caption);
    engine::Button& button = ui.MakeButton(name, parent, {250, y}, {140, 70}, "toggle_background");
    UIToggleButton& toggle = button.Owner().AddComponent<UIToggleButton>();
    toggle.bg = button.Owner().GetComponent<engine::Image>();
    toggle.onColor = engine::Color{0.3f, 0.8f, 0.3f, 1.0f};
    toggle.offColor = engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    engine::RectTransform& knob = ui.Rect("Knob", &button.Owner(), {}, {60, 60});
    ui.Picture(knob, "toggle_knob", false);
    toggle.handle = knob;
    // The value is set last, once the image, both colours and the knob are in place.
    toggle.SetValue(shownOn, true);
    return toggle;
}

// Puts the developer components on one DebugObject and gives them buttons in a two-column grid.
// The columns at x -230 and 230 are 460 apart, which leaves 40 between buttons 420 wide; the rows
// are 110 apart, which leaves 20 between buttons 90 high. A new row has to keep that step, or it
// overlaps its neighbours.
void BuildDebugTools(UiBuilder& ui, engine::SceneObject& panel, const Layout& layout,
                     SettingsPanelController& controller) {
    engine::SceneObject& tools = ui.Rect("DebugTools", &panel, {0, -450}, {1000, 600}).Owner();
    tools.AddComponent<DebugObject>();
    FpsBlock& fps = ui.Rect("FpsBlock", &tools, {0, 260}, {400, 60}).Owner().AddComponent<FpsBlock>();
    fps.frameCounter = ui.Label("FrameCounter", fps.Owner(), {}, {400, 60}, {});

    DebugAddCurrency& currency = tools.AddComponent<DebugAddCurrency>();
    // The amounts are copied into locals for the lambdas to capture by value, because `layout` is
    // a local of Build and is gone by the time a button is tapped.
    const int coins = layout.debugCoins;
    const int gold = layout.debugGold;
    HookButton<DebugAddCurrency>(ui, tools, "AddCoinsButton", {-230, 160}, layout.addCoins, currency,
                                 [coins](DebugAddCurrency& h) { h.AddDebugCoins(coins); });
    HookButton<DebugAddCurrency>(ui, tools, "AddGoldButton", {230, 160}, layout.addGold, currency,
                                 [gold](DebugAddCurrency& h) { h.AddDebugGolds(gold); });
    DebugAddDiamonds& diamonds = tools.AddComponent<DebugAddDiamonds>();
    const int diamondAmount = layout.debugDiamonds;
    HookButton<DebugAddDiamonds>(ui, tools, "AddDiamondsButton", {-230, 50}, layout.addDiamonds, diamonds,
                                 [diamondAmount](DebugAddDiamonds& h) { h.AddDebugDiamonds(diamondAmount); });
    DebugChangeLevel& level = tools.AddComponent<DebugChangeLevel>();
    HookButton<DebugChangeLevel>(ui, tools, "LevelUpButton", {230, 50}, layout.levelUp, level,
                                 [](DebugChangeLevel& h) { h.IncreaseLevel(); });
    HookButton<DebugChangeLevel>(ui, tools, "LevelDownButton", {-230, -60}, layout.levelDown, level,
                                 [](DebugChangeLevel& h) { h.DecreaseLevel(); });
    DebugResetData& reset = tools.AddComponent<DebugResetData>();
    HookButton<DebugResetData>(ui, tools, "ResetDataButton", {230, -60}, layout.resetData, reset,
                               [](DebugResetData& h) { h.ResetData(); });
    // This button acts on the panel's own controller, not on a component of the tools object.
    HookButton<SettingsPanelController>(ui, tools, "DisableDebugButton", {0, -170}, layout.disableDebug,
                                        controller,
                                        [](SettingsPanelController& c) { c.DisableDebugModeClicked(); });
}

// The card detail popup's developer button, when the scene has the popup.
void BuildUnlockCardButton(UiBuilder& ui, const Layout& layout) {
    ArmoryCardPopup* popup = InScene<ArmoryCardPopup>(ui.scene);
    // A scene without the popup is accepted quietly: no button is made and no problem is reported.
    if (popup == nullptr) return;
    engine::SceneObject& holder = ui.Rect("DebugUnlockCard", &popup->Owner(), {0, 820}, {420, 90}).Owner();
    // The holder sits under the popup, outside the panel's tools object, so it needs a DebugObject
    // of its own.
    holder.AddComponent<DebugObject>();
    DebugUnlockCard& hook = holder.AddComponent<DebugUnlockCard>();
    hook._armoryCardPopup = engine::Handle<ArmoryCardPopup>(popup);
    HookButton<DebugUnlockCard>(ui, holder, "UnlockCardButton", {}, layout.unlockCard, hook,
                                [](DebugUnlockCard& h) { h.UnlockCard(); });
}

} // namespace

// Checks the values against the same Layout type that Build applies; no scene object is created
// here.
void SettingsPanelScene::Check(SceneAsset& values) {
    values.Check<Layout>();
}

void SettingsPanelScene::Build(UiBuilder& ui, engine::SceneObject& canvas, engine::SceneObject& menu,
                               SceneAsset& values) {
    engine::SceneObject* homePage = nullptr;
    // Inactive pages count too, since the map page need not be the open one. The loop does not
    // stop at a match, so if several pages are marked MapPage the last one found gets the button.
    for (UI_MenuPage* page : menu.GetComponentsInChildren<UI_MenuPage>(engine::IncludeInactive::Yes))
        if (page->page == MenuPage::MapPage) homePage = &page->Owner();
    if (homePage == nullptr) {
        values.Problem("Pages", "no MapPage for the settings button");
        return;
    }
    Layout layout;
    values.Apply(layout);
    // Too few buttons is reported but does not stop the build; the panel is still made with the
    // number given.
    if (layout.hiddenButtons < static_cast<int>(SettingsPanelController::AccessSequenceLength))
        values.Problem("SettingsPanel.hiddenButtons", "fewer than the access sequence needs");

    engine::RectTransform& rect = ui.FullScreen(PanelName, &canvas);
    engine::SceneObject& panel = rect.Owner();
    ui.Picture(rect, layout.background, true);
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    SettingsPanelController& controller = panel.AddComponent<SettingsPanelController>();
    controller.canvasGroup = group;
    ui.Label("Title", panel, {0, 700}, {900, 100}, layout.title);

    // Music starts on, sound effects as the audio manager starts, vibration off at every launch.
    engine::SceneObject& switches = ui.Rect("SoundSettings", &panel, {0, 380}, {1000, 420}).Owner();
    switches.AddComponent<SoundSettingBtnContainer>();
    controller.musicToggle = Switch(ui, switches, "MusicToggle", 140, layout.music, true);
    controller.sfxToggle = Switch(ui, switches, "SoundToggle", 0, layout.sound, true);
    controller.hapticToggle = Switch(ui, switches, "VibrationToggle", -140, layout.vibration, false);
    // The audio manager gets the very toggles the controller holds, so both work on the same
    // switches. It is looked up in the scene because its instance is not set yet while the scene
    // is being built. Without one, the switches belong to the controller alone.
    if (AudioManager* audio = InScene<AudioManager>(ui.scene)) {
        audio->musicToggle = controller.musicToggle;
        audio->soundToggle = controller.sfxToggle;
    }
    // The haptic manager is taken from its instance, not searched for in the scene, and the
    // vibration switch is handed over only if that instance already exists.
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->vibrationToggle = controller.hapticToggle;

    ui.Label("LanguageCaption", panel, {-200, 60}, {400, 80}, layout.language);
    engine::RectTransform& dropdownArea = ui.Rect("LanguageDropdown", &panel, {250, 60}, {360, 80});
    engine::Image& dropdownImage = ui.Picture(dropdownArea, "dropdown", true);
    engine::Dropdown& dropdown = dropdownArea.Owner().AddComponent<engine::Dropdown>();
    // The dropdown receives its graphic, caption text and flag image before the controller gets
    // hold of it.
    dropdown.SetTargetGraphic(&dropdownImage);
    dropdown.SetCaptionText(&ui.Label("Label", dropdown.Owner(), {30, 0}, {280, 70}, {}));
    dropdown.SetCaptionImage(&ui.Picture(ui.Rect("Flag", &dropdown.Owner(), {-140, 0}, {60, 40}), "", false));
    controller.dropdown = dropdown;

    const engine::Handle<SettingsPanelController> handle(&controller);
    // `bind` captures by reference but is used only inside Build. The inner lambda that stays with
    // the button holds copies of the handle and the action, so it does not depend on Build's
    // locals.
    const auto bind = [&](engine::Button& button, std::function<void(SettingsPanelController&)> action) {
        ButtonBinding::Bind(button, [handle, action = std::move(action)] {
            if (SettingsPanelController* c = handle.Get()) action(*c);
        });
    };
    engine::Button& privacy = ui.MakeButton("PrivacyButton", panel, {0, -60}, {500, 90}, "button_grey");
    ui.Label("Caption", privacy.Owner(), {}, {480, 70}, layout.privacy);
    bind(privacy, [](SettingsPanelController& c) { c.OpenPrivacySettings(); });
    engine::Button& close = ui.MakeButton("CloseButton", panel, {0, -820}, {500, 100}, "button_green");
    ui.Label("Caption", close.Owner(), {}, {480, 80}, layout.close);
    bind(close, [](SettingsPanelController& c) { c.Toggle(false); });

    // Hidden buttons along the top edge: clear, but they take taps.
    for (int i = 0; i < layout.hiddenButtons; ++i) {
        // Spreads the buttons evenly from x -400 to 400: three land at -400, 0 and 400. With a
        // single button the max keeps the divisor at 1 instead of 0, and it lands at -400. The
        // step is 800 / (count - 1) and a button is 160 wide, so six just touch (step 160) and
        // seven or more overlap.
        const float x = -400.0f + 800.0f * static_cast<float>(i) /
                                      static_cast<float>(std::max(1, layout.hiddenButtons - 1));
        engine::Button& hidden =
            ui.MakeButton("HiddenButton" + std::to_string(i), panel, {x, 880}, {160, 120}, "");
        // Relies on MakeButton having put an Image on the button's object; only its colour
        // changes, the component stays.
        hidden.Owner().GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
        // The index is captured by value, so each button reports its own position to the
        // controller after the loop has ended.
        bind(hidden, [i](SettingsPanelController& c) { c.DebugBtnClicked(i); });
    }
    BuildDebugTools(ui, panel, layout, controller);
    BuildUnlockCardButton(ui, layout);
    // Closes the panel once everything under it is built. The unlock button hangs under the popup,
    // so this does not affect it.
    panel.SetActive(false);

    // The open button is a child of the home page, not of the panel; under the panel it would be
    // inactive while the panel is closed and could not open it.
    engine::Button& open =
        ui.MakeButton(OpenButtonName, *homePage, {440, 860}, {120, 120}, layout.openButtonIcon);
    bind(open, [](SettingsPanelController& c) { c.Toggle(true); });
}
