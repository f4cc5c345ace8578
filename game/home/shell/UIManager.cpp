/*
 * Drives the home canvas, the menu and battle end screens, the loading screen, the blur pass and
 * the list of popups that close on page changes. The end screens switch the canvas to camera mode
 * and the battle camera, and OpenHomeAfterBattle later gives it the home UI camera again. Whether
 * they blur depends on a flag that OnQualityTierChanged keeps; Start sets it from the current
 * tier. Scene objects are reached through handles or Instance() and tested before use, so a
 * missing one usually means that its step is skipped. The template getters return references to
 * members that can still change.
 */
#include "game/home/shell/UIManager.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Require.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/base/ScreenLog.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/quality/QualityTier.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleCamera.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/startup/LoaderScreen.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/core/ui/popups/IUnstablePopup.h"
#include "game/home/shell/HomeCamera.h"
#include "game/modes/BaseManager.h"
#include "game/progression/endscreen/OldBattleEndView.h"

using Modules::Common::Scripts::IUnstablePopup;

void UIManager::Awake() {
    GameServices::Register<IHomeScreen>(*this);
}

void UIManager::OnDestroy() {
    GameServices::Unregister<IHomeScreen>(*this);
}

void UIManager::Start() {
    // The pass setting lives in the pipeline asset and not in this object, so it is put into a
    // known state first. The current tier is then applied by hand, so the blur flag does not have
    // to wait for a tier change. Without a quality manager or a matching tier the flag stays
    // false.
    ToggleKawaseBlur(false);
    if (const QualityManager* quality = QualityManager::Instance())
        if (const QualityTier* tier = quality->FindTier(quality->CurrentTierIndex()))
            OnQualityTierChanged(*tier);
}

// Canvas

void UIManager::MakeCanvasScreenSpaceOverlay() {
    if (engine::Canvas* main = canvas.Get()) main->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
}

void UIManager::MakeCanvasScreenSpaceCamera() {
    if (engine::Canvas* main = canvas.Get()) main->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
}

void UIManager::SetCanvasRenderGameplayCamera() {
    engine::Canvas* main = canvas.Get();
    // Leaves before the battle camera service is asked for, so that service is needed only when
    // there is a canvas to draw.
    if (main == nullptr) return;
    main->SetWorldCamera(GameServices::Get<IBattleCamera>().BattleCamera());
}

void UIManager::SetCanvasRenderHomeCamera() {
    engine::Canvas* main = canvas.Get();
    if (main == nullptr) return;
    const HomeCamera* home = HomeCamera::Instance();
    // Without a HomeCamera the canvas gets a null camera, which also drops a battle camera set
    // earlier.
    main->SetWorldCamera(home != nullptr ? home->UICamera.Get() : nullptr);
}

engine::Canvas* UIManager::GetMainCanvas() const {
    return canvas.Get();
}

// Screens

void UIManager::ShowMenuScreen() {
    if (engine::SceneObject* menu = menuCanvas.Get()) {
        // Logged only when the state really changes, so repeated calls do not repeat the line. The
        // rest of the method runs on each call, even if the menu is already on.
        if (!menu->ActiveSelf()) ScreenLog::Report("view MenuScreen shown");
        menu->SetActive(true);
    }
    if (BaseManager* base = BaseManager::Instance()) base->ShowBase();
    if (OldBattleEndView* endView = OldBattleEndView::Instance()) endView->Hide(0.0f);
    const MenuPage page = GameServices::Get<IGameFlow>().LastGameplayType() == GameplayType::Attack
                              ? MenuPage::BattlePage
                              : MenuPage::MapPage;
    if (UI_Menu* menu = UI_Menu::Instance()) menu->OpenPage(page, false);
}

void UIManager::HideMenuScreen() {
    if (engine::SceneObject* menu = menuCanvas.Get()) {
        if (menu->ActiveSelf()) ScreenLog::Report("view MenuScreen hidden");
        menu->SetActive(false);
    }
    if (BaseManager* base = BaseManager::Instance()) base->HideBase();
}

void UIManager::ShowBattleCompletedScreen(GameplayType gameplayType, std::function<void()> onComplete) {
    // Only the switching on asks the flag. The canvas is prepared before the end view is looked
    // up, so both canvas changes happen even if there is no end view.
    if (_supportsKawaseBlur) ToggleKawaseBlur(true);
    MakeCanvasScreenSpaceCamera();
    SetCanvasRenderGameplayCamera();
    OldBattleEndView* endView = OldBattleEndView::Instance();
    if (endView == nullptr) return;
    // The callback keeps a handle because the end view may be gone when it runs. In that case the
    // rank points are skipped, but onComplete is still called. The rank points move only after a
    // Defence battle.
    const engine::Handle<OldBattleEndView> shown(endView);
    endView->Show(BattleCompletedFadeSeconds, [shown, gameplayType, onComplete = std::move(onComplete)] {
        if (OldBattleEndView* view = shown.Get(); view != nullptr && gameplayType == GameplayType::Defence)
            view->AnimateRankPoints();
        if (onComplete) onComplete();
    });
    endView->WinScreen(gameplayType);
}

void UIManager::ShowBattleFailedScreen(GameplayType gameplayType) {
    if (_supportsKawaseBlur) ToggleKawaseBlur(true);
    MakeCanvasScreenSpaceCamera();
    SetCanvasRenderGameplayCamera();
    OldBattleEndView* endView = OldBattleEndView::Instance();
    if (endView == nullptr) return;
    endView->Show(BattleFailedFadeSeconds);
    endView->LoseScreen(gameplayType);
}

void UIManager::OpenHomeAfterBattle() {
    // Switched off without asking _supportsKawaseBlur: if the tier dropped while the end screen
    // was up, a test of the flag would leave the blur on.
    ToggleKawaseBlur(false);
    SetCanvasRenderHomeCamera();
    GameServices::Get<IGameFlow>().OpenHomeAfterBattle();
}

void UIManager::BackToMenuBtnClick() {
    throw std::logic_error("BackToMenuBtnClick method is not implemented");
}

// Loading screen

void UIManager::UpdateLoaderSlider(float val, bool force) {
    if (LoaderScreen* screen = loaderScreen.Get()) screen->UpdateSlider(val, force);
}

void UIManager::ToggleLoaderScreen(bool activate) {
    LoaderScreen* screen = loaderScreen.Get();
    if (screen == nullptr) return;
    // Must be compared before ToggleScreen, which may change the active state the log line depends
    // on.
    if (screen->Owner().ActiveSelf() != activate)
        ScreenLog::Report(activate ? "view LoaderScreen shown" : "view LoaderScreen hidden");
    screen->ToggleScreen(activate);
}

// Blur

void UIManager::ToggleKawaseBlur(bool activate) {
    const std::shared_ptr<engine::RenderPipelineAsset> asset =
        renderPipelineAsset ? renderPipelineAsset : engine::RenderPipeline::Current();
    if (asset) asset->SetPassesEnabled(KawaseBlurPassName, activate);
}

void UIManager::OnQualityTierChanged(const QualityTier& tier) {
    // Changes only the flag, which the next end screen reads; a blur already showing is not
    // touched. An index other than 0, 1 or 2 keeps the last answer, so going from 2 to 3 leaves it
    // as tier 2 set it.
    switch (tier.TierIndex) {
    case 0:
    case 1:
        _supportsKawaseBlur = false;
        break;
    case 2:
        _supportsKawaseBlur = engine::Application::Platform() != engine::RuntimePlatform::Android;
        break;
    default:
        break;
    }
}

// Popups that close on page changes

void UIManager::AddUnstablePopup(IUnstablePopup& popup) {
    // The interface itself gives no way to see whether the popup still exists, so the component
    // behind the same object is found with a cross cast and held by handle. The raw popup pointer
    // may be used only while that handle is live.
    auto* component = dynamic_cast<engine::Component*>(&popup);
    engine::Require(component != nullptr, "UIManager::AddUnstablePopup: the popup is not a scene component");
    _unstablePopups.push_back({engine::Handle<engine::Component>(component), &popup});
}

void UIManager::HideUnstablePopups() {
    // Entries of destroyed popups are dropped here. Live ones stay registered after hiding and are
    // hidden again by the next call.
    std::erase_if(_unstablePopups, [](const UnstablePopupEntry& entry) { return !entry.owner; });
    // A copy: a popup may register another while it hides.
    const std::vector<UnstablePopupEntry> popups = _unstablePopups;
    for (const UnstablePopupEntry& entry : popups)
        if (entry.owner) entry.popup->Hide(0.0f);
}

// The pointers carry no lifetime check, so use them at once and do not store them. A popup added
// twice appears twice.
std::vector<IUnstablePopup*> UIManager::GetUnstablePopups() const {
    std::vector<IUnstablePopup*> live;
    for (const UnstablePopupEntry& entry : _unstablePopups)
        if (entry.owner) live.push_back(entry.popup);
    return live;
}

// Templates

const UIManager::UITemplate& UIManager::GetCurrencyIconPrefab(CurrencyType type) const {
    switch (type) {
    case CurrencyType::GoldBar:
        return goldIconPrefab;
    case CurrencyType::Coin:
        return coinIconPrefab;
    }
    throw std::out_of_range("cardConfigPurchaseCurrencyType");
}

const UIManager::UITemplate& UIManager::GetUIAnimationPrefabWithSprite(const std::string& sprite) {
    // All callers share this one template: after calls with "a" and then "b", the reference from
    // the first call also reads "b". AnimateUIElementMovement reads the template before it
    // returns, so copies already in flight keep their sprite.
    arbitraryIconPrefab.sprite = sprite;
    return arbitraryIconPrefab;
}

// Finds the first key at or after time and blends from the key before it. With keys (0,0),
// (0.5,1), (1,0) and time 0.75, the loop stops at i = 2 and gives 1 + (0 - 1) * 0.25 / 0.5 = 0.5.
// If two keys share a time, that exact time gives the value of the first, and later times blend
// from the second.
float UIManager::EvaluateCurve(const std::vector<engine::Vector2>& keys, float time) {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].x) continue;
        if (time == keys[i].x) return keys[i].y;
        const engine::Vector2 a = keys[i - 1];
        const engine::Vector2 b = keys[i];
        const float span = b.x - a.x;
        return span <= 0.0f ? b.y : a.y + (b.y - a.y) * (time - a.x) / span;
    }
    return keys.back().y;
}
