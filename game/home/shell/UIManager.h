#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Task.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "game/core/GameTypes.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/base/MonoManager.h"
#include "game/core/quality/IQualitySettingsListener.h"
#include "game/core/services/IHomeScreen.h"

namespace engine {
class Canvas;
class RectTransform;
class RenderPipelineAsset;
class SceneObject;
class Transform;
} // namespace engine

namespace Modules::Common::Scripts {
class IUnstablePopup;
}

class LoaderScreen;

// Owner of the home scene's one canvas: its render mode and camera, the menu screen, the battle
// end screens, the full-screen blur, the popups that close whenever the page changes, and the
// "fly to" animation of UI elements moving across the screen.
//
//   Canvas          MakeCanvasScreenSpaceOverlay/Camera, SetCanvasRender...Camera, GetMainCanvas
//   Screens         ShowMenuScreen, HideMenuScreen, ShowBattleCompletedScreen, ShowBattleFailedScreen,
//                   OpenHomeAfterBattle, ShowBasePreview, HideBasePreview
//   Loading screen  UpdateLoaderSlider, ToggleLoaderScreen
//   Blur            ToggleKawaseBlur, OnQualityTierChanged
//   Popups          AddUnstablePopup, HideUnstablePopups, GetUnstablePopups
//   Templates       GetCurrencyIconPrefab, GetUIAnimationPrefabWithSprite, AnimateUIElementMovement
class UIManager : public MonoManager<UIManager>, public IQualitySettingsListener, public IHomeScreen {
public:
    static constexpr const char* KawaseBlurPassName = "KawaseBlur";
    static constexpr float BattleCompletedFadeSeconds = 0.6f;
    static constexpr float BattleFailedFadeSeconds = 1.0f;

    // A UI template that other features fly across the screen: a registered template (with a
    // RectTransform root) and the sprite its copies' image shows ("" keeps the template's own).
    struct UITemplate {
        std::string templateName;
        std::string sprite;

        static constexpr auto Fields() {
            return engine::JsonFields<UITemplate>("UITemplate",
                                                  engine::Field("templateName", &UITemplate::templateName),
                                                  engine::Field("sprite", &UITemplate::sprite));
        }
    };

    // Authored
    std::shared_ptr<engine::RenderPipelineAsset> renderPipelineAsset; // carries the blur pass
    engine::Handle<engine::Canvas> canvas;                            // the main canvas
    engine::Handle<engine::SceneObject> menuCanvas;                   // the home menu screen
    engine::Handle<LoaderScreen> loaderScreen;
    std::string emptyPoint = "EmptyPoint"; // template: end points of the reward view's card animation
    UITemplate coinIconPrefab{"CoinIcon", ""};
    UITemplate goldIconPrefab{"GoldIcon", ""};
    UITemplate starIconPrefab{"StarIcon", ""};
    UITemplate arbitraryIconPrefab{"ArbitraryIcon", ""}; // its sprite is replaced before each use
    // The sideways swing of the fly animation over its progress 0..1: keys (time, value),
    // linear in between, held flat beyond the ends; no keys is no swing.
    std::vector<engine::Vector2> uIElementMovementCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    // Authored but not read by the game.
    std::string coinSprite;
    std::string skipItSprite;
    std::string buildingMaterial;
    std::string lootIconPrefab;
    std::string rewardPackIconPrefab;
    std::vector<engine::Vector2> uiForceBackCurve;

    // The authored values above, in assets/shell/Shell.json.
    static constexpr auto Fields() {
        return engine::JsonFields<UIManager>(
            "UIManager", engine::Field("emptyPoint", &UIManager::emptyPoint),
            engine::Field("coinIconPrefab", &UIManager::coinIconPrefab),
            engine::Field("goldIconPrefab", &UIManager::goldIconPrefab),
            engine::Field("starIconPrefab", &UIManager::starIconPrefab),
            engine::Field("arbitraryIconPrefab", &UIManager::arbitraryIconPrefab),
            engine::Field("uIElementMovementCurve", &UIManager::uIElementMovementCurve, CurveKeys{}),
            engine::Field("coinSprite", &UIManager::coinSprite),
            engine::Field("skipItSprite", &UIManager::skipItSprite),
            engine::Field("buildingMaterial", &UIManager::buildingMaterial),
            engine::Field("lootIconPrefab", &UIManager::lootIconPrefab),
            engine::Field("rewardPackIconPrefab", &UIManager::rewardPackIconPrefab),
            engine::Field("uiForceBackCurve", &UIManager::uiForceBackCurve, CurveKeys{}));
    }

    // Canvas
    void MakeCanvasScreenSpaceOverlay();
    void MakeCanvasScreenSpaceCamera();
    void SetCanvasRenderGameplayCamera(); // the battle camera draws the canvas
    void SetCanvasRenderHomeCamera();     // HomeCamera's UI camera draws it
    engine::Canvas* GetMainCanvas() const;

    // Screens
    // Menu on, home base shown, end screen hidden, and the battle page opened after an attack
    // battle, else the map page.
    void ShowMenuScreen();
    void HideMenuScreen();
    void ShowBattleCompletedScreen(GameplayType gameplayType, std::function<void()> onComplete = {});
    void ShowBattleFailedScreen(GameplayType gameplayType);
    // The end screen's continue button: blur off, home UI camera, then the game flow's way home.
    void OpenHomeAfterBattle() override;
    void ShowBasePreview();
    void HideBasePreview();
    // Bound to an unused button; always throws.
    void BackToMenuBtnClick();

    // Loading screen
    void UpdateLoaderSlider(float val, bool force);
    void ToggleLoaderScreen(bool activate);

    // Blur
    // Switches every renderer pass named "KawaseBlur" of the authored pipeline asset (the one in
    // use when none is authored); nothing without an asset or such a pass.
    void ToggleKawaseBlur(bool activate);
    bool SupportsKawaseBlur() const { return _supportsKawaseBlur; }
    // Tiers 0 and 1 switch the end screens' blur off, tier 2 on (never on Android).
    void OnQualityTierChanged(const QualityTier& tier) override;

    // Popups that close on page changes
    void AddUnstablePopup(Modules::Common::Scripts::IUnstablePopup& popup); // no duplicate check
    // Hide(0) on every registered popup that still exists.
    void HideUnstablePopups() override;
    std::vector<Modules::Common::Scripts::IUnstablePopup*> GetUnstablePopups() const;

    // Templates
    // Throws std::out_of_range naming "cardConfigPurchaseCurrencyType" for another value.
    const UITemplate& GetCurrencyIconPrefab(CurrencyType type) const;
    // Puts the sprite into the arbitrary icon template (which stays changed) and returns it.
    const UITemplate& GetUIAnimationPrefabWithSprite(const std::string& sprite);
    float EvaluateMovementCurve(float progress) const {
        return EvaluateCurve(uIElementMovementCurve, progress);
    }
    // A curve of keys (time, value) in ascending time: linear in between, flat beyond the ends,
    // 0 without keys.
    static float EvaluateCurve(const std::vector<engine::Vector2>& keys, float time);

    // The fly animation: duplicateAmount copies of the template are made under parent at the
    // start point and fly to the end point with a sideways swing, growing from startSizeDelta to
    // endSizeDelta. With isLocal, startPoint is a world point turned into parent's space and
    // endPoint is already in that space; otherwise both are world points. Each copy starts
    // delayBetweenElements later than the one before; onEachComplete gets each copy as it lands
    // (to dispose of). The animation starts at once; the task completes when it has ended.
    engine::Task<void> AnimateUIElementMovement(
        const UITemplate& prefab, bool isLocal, engine::Transform& parent, int duplicateAmount,
        engine::Ease ease, std::function<void()> onStart, std::function<void()> onUpdate,
        engine::Vector2 startSizeDelta, engine::Vector2 endSizeDelta, engine::Vector3 startPoint,
        engine::Vector3 endPoint, float movementAngle, float time, float delay, float delayBetweenElements,
        std::function<void()> onComplete, std::function<void(engine::RectTransform&)> onEachComplete);

protected:
    // While it lives it is the game's IHomeScreen (GameServices).
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct UnstablePopupEntry {
        engine::Handle<engine::Component> owner; // the popup's component, to see that it still exists
        Modules::Common::Scripts::IUnstablePopup* popup = nullptr;
    };

    bool _supportsKawaseBlur = false;
    std::vector<UnstablePopupEntry> _unstablePopups;
};
