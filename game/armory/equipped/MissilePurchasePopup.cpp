/*
 * Sells missiles for coins or for a rewarded video and keeps the popup's stock, price and titles
 * current. Start subscribes to two signals: a coin change only recolours the price, while a stock
 * change animates the amount and redraws price and titles. The purchase itself is done by the
 * armory manager; the buy handler picks what follows, which is the coin shop on failure, the end
 * of the tutorial on a first purchase, or a flight of coin icons on later ones.
 */
#include "game/armory/equipped/MissilePurchasePopup.h"

#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Quenkit.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/services/ArmoryServices.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IShopPage.h"
#include "game/records/ArmoryData.h"
#include "game/records/GameData.h"

namespace {

constexpr int CoinFlightCopies = 75;
constexpr float CoinFlightSeconds = 0.5f;
constexpr float CoinFlightGap = 0.01f;
constexpr float CoinFlightAngle = 125.0f;

bool TutorialCompleted() {
    const DataManager* data = DataManager::Instance();
    return data != nullptr && data->IsGameDataLoaded() &&
           data->GameData().armoryData.missileTutorialCompleted;
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& value) {
    if (engine::Text* text = label.Get())
        ScriptLocalization::SetLocalizedText(*text, value, ScriptLocalization::fonts());
}

// A transform that is missing or is not a RectTransform gives a zero size.
engine::Vector2 SizeOf(const engine::Handle<engine::Transform>& transform) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(transform.Get());
    return rect != nullptr ? rect->SizeDelta() : engine::Vector2{};
}

} // namespace

void MissilePurchasePopup::Start() {
    const engine::Handle<MissilePurchasePopup> self(this);
    if (DataManager* data = DataManager::Instance())
        events += data->OnCoinsUpdate.Subscribe([self](int amount) {
            if (MissilePurchasePopup* popup = self.Get()) popup->OnCoinsUpdated(amount);
        });
    if (ArmoryManager* manager = ArmoryManager::Instance())
        events += manager->OnMissilesAmountUpdated.Subscribe([self](int oldAmount, int newAmount) {
            if (MissilePurchasePopup* popup = self.Get()) popup->UpdateContent(oldAmount, newAmount);
        });
    InitMissilePurchase();
}

void MissilePurchasePopup::OpenPopup() {
    // Reported on every opening, whether or not the video button is then pressed.
    GameServices::Sdk().OnRewardedVideoButtonShown(consumableMissilesRvPlacement);
    Show(FadeSeconds);
    if (engine::SceneObject* hand = handGo.Get()) hand->SetActive(!TutorialCompleted());
}

void MissilePurchasePopup::InitMissilePurchase() {
    if (const ArmoryManager* manager = ArmoryManager::Instance())
        SetText(currentMissilesAmountText, engine::Str(manager->MissilesAmount()));
    UpdatePriceText();
    UpdateTitles();
}

void MissilePurchasePopup::UpdateTitles() {
    const ArmoryManager* manager = ArmoryManager::Instance();
    if (manager == nullptr) return;
    SetText(coinBuyTitle, engine::Str("Buy ", manager->missilesBuyAmount, " Missiles"));
    SetText(rvBuyTitle, engine::Str("Get ", manager->missilesRVAmount, " Missiles"));
}

void MissilePurchasePopup::UpdatePriceText() {
    const ArmoryManager* manager = ArmoryManager::Instance();
    if (manager == nullptr) return;
    const int cost = manager->GetCostForMissilePurchase();
    // A cost of 0 or less hides the coin icon and reads FREE; a cost of 50 shows the icon and
    // "50".
    if (engine::SceneObject* icon = coinIcon.Get()) icon->SetActive(cost > 0);
    SetText(priceText, cost <= 0 ? std::string("FREE") : engine::Str(cost));
    UpdateCoinTextColor();
}

void MissilePurchasePopup::UpdateCoinTextColor() {
    const ArmoryManager* manager = ArmoryManager::Instance();
    const DataManager* data = DataManager::Instance();
    engine::Text* text = priceText.Get();
    if (manager == nullptr || data == nullptr || text == nullptr) return;
    // The comparison is strict, so a balance equal to the price still gets the enough-coins
    // colour.
    text->SetColor(data->GetCoinsAmount() < manager->GetCostForMissilePurchase() ? notEnoughCoinsColor
                                                                                 : enoughCoinsColor);
}

void MissilePurchasePopup::OnCoinsUpdated(int /*amount*/) {
    // The announced amount is not used; the balance is read again from the data manager, so every
    // caller colours the price by the same rule.
    UpdateCoinTextColor();
}

void MissilePurchasePopup::UpdateContent(int oldAmount, int newAmount) {
    if (engine::Text* text = currentMissilesAmountText.Get()) {
        // The text and its transform are separate tween targets, the count and colour running on
        // one and the scale on the other, so both must be cleared before new tweens start.
        engine::Tweens::KillTweensOf(text);
        engine::Tweens::KillTweensOf(&text->Owner().GetTransform());
        engine::Tweens::Counter(*text, oldAmount, newAmount, ContentSeconds)
            .SetDelay(ContentDelaySeconds)
            .SetLink(*this);
        // Two yoyo loops go to green and back, as the scale below goes to 1.5 and back. Each takes
        // twice ContentSeconds after the delay, so the count finishes as the pulse peaks.
        engine::Tweens::ColorTo(*text, engine::Color{0.0f, 1.0f, 0.0f, 1.0f}, ContentSeconds)
            .SetDelay(ContentDelaySeconds)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InSine)
            .SetLink(*this);
        engine::Tweens::Scale(text->Owner().GetTransform(), engine::Vector3(1.5f, 1.5f, 1.5f), ContentSeconds)
            .SetDelay(ContentDelaySeconds)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InSine)
            .SetLink(*this);
    }
    UpdatePriceText();
    UpdateTitles();
}

void MissilePurchasePopup::OnBuyButtonClicked() {
    ArmoryManager* manager = ArmoryManager::Instance();
    if (manager == nullptr) return;
    // Read before the purchase, because the flag is set further down and the choice between the
    // two endings needs its earlier value.
    const bool firstPurchase = !TutorialCompleted();
    // A refused purchase opens the coin shop and closes the popup; the tutorial flag and the hand
    // stay untouched, so the next success still counts as the first.
    if (!manager->BuyMissiles()) {
        GameServices::Get<IShopPage>().ShowCoinInAppPurchases();
        Hide(FadeSeconds);
        return;
    }
    if (!firstPurchase) {
        AnimateCoins();
        return;
    }
    if (engine::SceneObject* hand = handGo.Get()) hand->SetActive(false);
    manager->MarkMissilesTutorialCompleted();
    // Redrawn after the flag is set, so the label shows whatever cost the manager gives from now
    // on.
    UpdatePriceText();
}

void MissilePurchasePopup::OnRVButtonClicked() {
    if (ArmoryManager* manager = ArmoryManager::Instance())
        manager->GetMissilesFromRV(consumableMissilesRvPlacement);
}

void MissilePurchasePopup::OnCloseBtnClicked() {
    Hide(FadeSeconds);
}

void MissilePurchasePopup::ClosePopup() {
    Hide(FadeSeconds);
}

// Sends coin icons from the home screen's coin counter to this popup. It is decoration only: the
// purchase has already gone through by the time it is called.
void MissilePurchasePopup::AnimateCoins() {
    CurrencyFlight flight;
    flight.currency = CurrencyType::Coin;
    flight.startWorldPosition = ArmoryServices::HomeScreen().MapCoinCounterPosition();
    flight.parent = coinIconEndPointTransform;
    flight.copies = CoinFlightCopies;
    // One draw serves as width and height, so the starting icon is square, between 50 and 150 a
    // side, and differs from purchase to purchase.
    const float r = engine::Random::Range(50.0f, 150.0f);
    flight.startSize = {r, r};
    flight.endSize = SizeOf(coinIconTransform);
    flight.sidewaysSwing = CoinFlightAngle;
    flight.time = CoinFlightSeconds;
    // With 75 copies spaced 0.01 s apart, the starts spread over about 0.74 s, longer than the 0.5
    // s a single flight takes, so the icons form a stream.
    flight.delayBetweenCopies = CoinFlightGap;
    flight.onEachLanded = [] {
        if (HapticManager* haptics = HapticManager::Instance()) haptics->DoLightHaptic();
    };
    ArmoryServices::HomeScreen().FlyCurrencyIcons(std::move(flight));
}
