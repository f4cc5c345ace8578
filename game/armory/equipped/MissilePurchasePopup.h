#pragma once

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "game/core/base/GameUIView.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
} // namespace engine

// The missile purchase popup: a pack for coins (the very first one free) or missiles for a
// rewarded video. The stock, prices and pack sizes are the armory manager's.
class MissilePurchasePopup : public GameUIView<MissilePurchasePopup> {
public:
    static constexpr const char* consumableMissilesRvPlacement = "consumableMissileOffer";
    static constexpr float FadeSeconds = 0.1f;
    static constexpr float ContentDelaySeconds = 0.5f;
    static constexpr float ContentSeconds = 0.3f;

    // Authored
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::SceneObject> coinIcon;
    engine::Handle<engine::Text> coinBuyTitle;
    engine::Handle<engine::Text> rvBuyTitle;
    engine::Handle<engine::Text> currentMissilesAmountText;
    engine::Handle<engine::Transform> coinIconTransform;
    engine::Handle<engine::Transform> coinIconEndPointTransform;
    engine::Color enoughCoinsColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color notEnoughCoinsColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Handle<engine::SceneObject> handGo;

    void OpenPopup();
    void InitMissilePurchase();
    void UpdatePriceText();
    void UpdateCoinTextColor();
    void OnCoinsUpdated(int amount);
    void UpdateContent(int oldAmount, int newAmount);
    void OnBuyButtonClicked();
    void OnRVButtonClicked();
    void OnCloseBtnClicked();
    void ClosePopup();
    void AnimateCoins();

protected:
    void Start() override;

private:
    void UpdateTitles();

    engine::SubscriptionSet events;
};
