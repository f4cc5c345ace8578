#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Object.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/base/GameUIView.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Slider;
class Text;
} // namespace engine

namespace Modules::Gameplay::Common::Scripts::UI {
class SliderOfSubSliders;
}

// A colour over 0..1 given by keys; between keys the colours blend, outside them the nearest
// key's colour holds. No keys: white.
struct ColorGradient {
    struct Key {
        float time = 0.0f;
        engine::Color color = engine::Color::White();

        static constexpr auto Fields() {
            return engine::JsonFields<Key>("Key", engine::Field("time", &Key::time),
                                           engine::Field("color", &Key::color));
        }
    };
    std::vector<Key> keys; // in ascending time

    engine::Color Evaluate(float time) const;

    static constexpr auto Fields() {
        return engine::JsonFields<ColorGradient>("ColorGradient",
                                                 engine::Field("keys", &ColorGradient::keys));
    }
};

// The battle's heads-up display, shared by the three modes: the mode containers, the turret's
// (or the attack aircraft's) health bar, the banners of a new wave, a boss wave, an unlocked
// skin and the main boss's kill, the enemy-rocket warning, the timer and coin blocks, the
// finish texts, the crosshair's hit flash, the booster slots, the destroyed-bases bar and the
// home button. Its widgets are made by the battle's HUD builder from assets/battle/BattleHud.json.
class BattleGameView : public GameUIView<BattleGameView> {
public:
    // Banner motion, in canvas units and seconds.
    static constexpr float WaveBannerShownY = -523.0f;
    static constexpr float SkinBannerShownY = -270.0f;
    static constexpr float BannerSlideSeconds = 1.0f;
    static constexpr float BannerStaySeconds = 2.0f;
    static constexpr float PopSeconds = 0.4f; // rocket warning and timer block
    static constexpr float CrosshairHitScale = 1.3f;
    static constexpr float CrosshairHitSeconds = 0.1f;
    static constexpr float BasesBarFillSeconds = 0.5f;

    // Booster kinds by number: the bullet boosters (0, 1) have no slot.
    static constexpr int ShockWaveBooster = 2;
    static constexpr int BombRainBooster = 3;
    static constexpr int LightningBooster = 4;

    // Authored
    ColorGradient healthColors;
    engine::Color defaultCrosshairColor = engine::Color::White();
    engine::Color hitCrosshairColor = engine::Color::Red();

    static constexpr auto Fields() {
        using V = BattleGameView;
        return engine::JsonFields<V>("BattleGameView", engine::Field("healthColors", &V::healthColors),
                                     engine::Field("defaultCrosshairColor", &V::defaultCrosshairColor),
                                     engine::Field("hitCrosshairColor", &V::hitCrosshairColor));
    }

    // Widgets (set by the builder)
    engine::Handle<engine::Canvas> parentCanvas;
    engine::Handle<engine::Text> newWaveMessageText;
    engine::Handle<engine::Slider> healthSlider;
    engine::Handle<engine::Image> healthSliderFill;
    engine::Handle<engine::RectTransform> newWaveMessage;
    engine::Handle<engine::RectTransform> bossWaveMessage;
    engine::Handle<engine::RectTransform> unlockSkinMessage;
    engine::Handle<engine::Image> unlockSkinIcon;
    engine::Handle<engine::CanvasGroup> killMainBossMessage;
    engine::Handle<engine::SceneObject> finishSuccessTextContainer;
    engine::Handle<engine::SceneObject> finishFailureTextContainer;
    engine::Handle<engine::RectTransform> rocketApproachingWarning;
    engine::Handle<engine::RectTransform> timerContainer;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::SceneObject> coinsContainer;
    engine::Handle<engine::Text> coinsText;
    engine::Handle<engine::SceneObject> defenceContainer;
    engine::Handle<engine::SceneObject> attackContainer;
    engine::Handle<engine::SceneObject> duelContainer;
    engine::Handle<engine::SceneObject> zoomButtonContainer;
    engine::Handle<engine::SceneObject> shockwaveBoosterContainer;
    engine::Handle<engine::SceneObject> bombRainBoosterContainer;
    engine::Handle<engine::SceneObject> lightningBoosterContainer;
    // Where the missile system puts its rocket buttons (the equipped and the consumable one).
    engine::Handle<engine::SceneObject> selfGuidedRocketLauncherButtonContainer;
    engine::Handle<engine::SceneObject> consumableSelfGuidedRocketLauncherButtonContainer;
    engine::Handle<engine::SceneObject> backButton;
    engine::Handle<engine::Text> customFinishMessage;
    engine::Handle<engine::SceneObject> customFinishMessageContainer;
    // Where the duel puts the two status blocks.
    engine::Handle<engine::SceneObject> opponentDuelCharacterStatusContainer;
    engine::Handle<engine::SceneObject> playerDuelCharacterStatusContainer;
    engine::Handle<engine::Image> crossHair;
    engine::Handle<engine::Slider> aircraftHealthBar;
    engine::Handle<engine::Image> aircraftHealthBarFill;
    engine::Handle<Modules::Gameplay::Common::Scripts::UI::SliderOfSubSliders>
        destroyedFrontiersProgressSlider;
    engine::Handle<engine::SceneObject> destroyedFortificationsContainer;
    engine::Handle<engine::SceneObject> attackModePlayerProfileDataUIVisualiser;

    // Shows the view and puts its widgets back as a battle starts them.
    void Show(float time, std::function<void()> onComplete = {}) override;

    // Modes
    void ShowDefenceView();
    void ShowAttackView();
    void ShowDuelView();

    // Health of the turret (defence, duel) or of the attack aircraft, 0..1.
    void UpdateHealthSlider(float value);

    // Banners
    void ShowNewWaveMessage(int currentWave, int maxWave);
    void ShowCustomWaveMessage(const std::string& message);
    void ShowBossWaveMessage();
    void ShowUnlockSkinMessage(const std::string& sprite);
    void ShowKillMainBossMessage();
    void ShowRockedApproachingMessage();
    void HideRockedApproachingMessage(bool force);
    void ShowFinishText(bool success);
    // `message` is a localization term.
    void ShowCustomFinishText(const std::string& message, engine::Color color);

    // Blocks
    void ToggleTimer(bool show);
    // Rewrites the label only when the text changes.
    void SetTimerText(const std::string& message);
    void SetTimerColor(engine::Color color);
    void ToggleCoinsBlock(bool activate);
    void ToggleZoomButton(bool activate);

    // Boosters: the in-battle slot of the chosen booster kind.
    void ApplyBooster(int boosterType);
    void HitCrosshairAnimation();

    // Destroyed enemy bases (attack)
    void InitializeDestroyedFrontiersProgressSlider(int totalAmountOfBases);
    void ToggleDestroyedFrontiersStatusContainer(bool show);
    void UpdateDestroyedBasesProgressSlider(float value);

    // The chest panel (the level manager's calls).
    void InitializeChestPanel();
    void ShowChestMessage();

    // What a player reads off the view.
    bool IsRocketWarningShown() const;
    bool IsTimerShown() const;
    float HealthValue() const;

private:
    void PlayWaveBanner(engine::RectTransform* banner, float shownY);
    void PopIn(engine::RectTransform* block);
    void PopOut(engine::RectTransform* block, bool force);
    void InitBoosters();
    float CanvasHeight() const;
};
