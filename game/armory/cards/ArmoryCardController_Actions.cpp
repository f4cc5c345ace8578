/*
 * Changes a card's saved state (unlocked, bought, equipped, level, collected copies) in answer to
 * clicks, progress events and rewarded videos. The usual path is to edit the record from
 * cardData(), write it with SaveCardData, redraw, and then emit OnCardUpdate, so that subscribers
 * see the finished state. The unlock triggers meet in UnlockCard, which acts only on a card that
 * is still locked. Purchase marks the card as bought but charges nothing; the Spend methods are
 * separate calls. Video callbacks arrive later, so they hold a handle to the card and look it up
 * again.
 */
#include "engine/routine/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Quenkit.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/cards/CardUpgradeButton.h"
#include "game/armory/screens/ArmoryPageUI.h"
#include "game/armory/services/ArmoryServices.h"
#include "game/armory/skins/WeaponSkinHandler.h"
#include "game/core/analytics/AnalyticEventsManager.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/time/DateTimeManager.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/core/ui/popups/SimpleMessagePopup.h"
#include "game/records/GameData.h"

namespace {

using Brevanta::Armory::ArmoryRemoteSettings;
using CardType = CardConfig::CardType;

constexpr float NoVideoToastSeconds = 2.0f;
constexpr const char* TryForFreePlacement = "ArmoryItemTryForFree";

void ShowNoVideoToast() {
    if (SimpleMessagePopup* toast = SimpleMessagePopup::Instance())
        toast->ShowMessage(SimpleMessagePopup::NoAdVideoAvailableMassage(), NoVideoToastSeconds);
}

const char* PurchaseEventName(CardType kind) {
    switch (kind) {
    case CardType::gun:
        return "GunPurchase";
    case CardType::missile:
        return "MissilePurchase";
    case CardType::drone:
        return "DronePurchase";
    case CardType::helper:
        return "HelperPurchase";
    // Bullet leaves the switch and shares the final return, so a value outside the enumerators is
    // also reported as a bullet purchase.
    case CardType::bullet:
        break;
    }
    return "BulletPurchase";
}

void RefreshButton(ArmoryCardController& card) {
    if (CardUpgradeButton* button = card.cardUpgradeButton.Get()) button->UpdateState(card);
}

} // namespace

// Clicks

void ArmoryCardController::OnCardClick() {
    // The flag gates the haptic as well as the action. What a click does depends on the handler
    // stored last: UpdateVisuals installs the card popup, ShowPreviewVersion the jump to the
    // armory page.
    if (!CanOpenArmoryPopup) return;
    if (HapticManager* haptics = HapticManager::Instance()) haptics->DoLightHaptic();
    if (OnCardClicked) OnCardClicked();
}

void ArmoryCardController::OpenCardPopup() {
    if (ArmoryManager* manager = ArmoryManager::Instance()) manager->OpenCardPopup(*this);
}

void ArmoryCardController::OpenArmoryPage() {
    // The page is opened before its instance is looked up, and the scroll is skipped if there is
    // none.
    if (UI_Menu* menu = UI_Menu::Instance()) menu->OpenPage(MenuPage::ArmoryPage, false);
    if (ArmoryPageUI* page = ArmoryPageUI::Instance()) page->ScrollToCard(*this);
}

// Spending

void ArmoryCardController::SpendPurchaseCoins() {
    DataManager* data = DataManager::Instance();
    if (data == nullptr) return;
    // The same test selects the currency here and the amount inside PurchaseCost, so a gold price
    // is not taken from coins.
    if (Config().IsPurchasedWithGold())
        data->UpdateGoldAmount(-Config().PurchaseCost());
    else
        data->UpdateCoinsAmount(-Config().PurchaseCost());
}

void ArmoryCardController::SpendCoins(int amount) {
    if (DataManager* data = DataManager::Instance()) data->UpdateCoinsAmount(-amount);
}

void ArmoryCardController::SpendGolds(int amount) {
    if (DataManager* data = DataManager::Instance()) data->UpdateGoldAmount(-amount);
}

// Equip and purchase

void ArmoryCardController::Equip() {
    // Edits only this card's mark; taking the mark off another card is left to the caller, as
    // Purchase does for the first gun.
    cardData().isEquipped = true;
    SaveCardData();
    SetEquippedState();
    OnCardUpdate.Emit();
}

void ArmoryCardController::UnEquip() {
    // Unlike Equip, this emits no OnCardUpdate; only the card's own equipped look is refreshed.
    cardData().isEquipped = false;
    SaveCardData();
    SetEquippedState();
}

void ArmoryCardController::Purchase() {
    cardData().isPurchased = true;
    ArmoryManager* manager = ArmoryManager::Instance();
    // A bought card no longer needs its trial, so the countdown goes and the manager is told. Both
    // the remote switch and the card's own flag must be on.
    if (ArmoryRemoteSettings::config.rvTryModeAvailable && Config().rvTryAccessible) {
        HideCountDownTimer();
        if (manager != nullptr) manager->PropogateAboutPurhcasingRVTryAccessibleCard(*this);
    }
    if (manager != nullptr) {
        // The second gun takes the equipped mark from the first one.
        const ArmoryManager::CardList& guns = manager->GunCards();
        ArmoryCardController* first = !guns.empty() ? guns[0].Get() : nullptr;
        // Applies only when this card is at index 1 of the gun list and the gun at index 0 is the
        // equipped system card. In any other case the purchase leaves the equipped marks alone.
        if (guns.size() > 1 && guns[1].Get() == this && first != nullptr &&
            manager->GetEquippedSystemCard() == first) {
            // UnEquip saves the first gun at once, while this card's new mark is written by the
            // SaveCardData below.
            first->UnEquip();
            cardData().isEquipped = true;
        }
    }
    SaveCardData();
    UpdateCard();
    OnCardUpdate.Emit();
    if (AnalyticEventsManager* analytics = AnalyticEventsManager::Instance())
        analytics->CardPurchaseEvent(PurchaseEventName(Kind()), Config().Name());
}

void ArmoryCardController::UpgradeLevel() {
    CardData& record = cardData();
    // The level goes up first, so the copies are charged for the level just reached: going from 3
    // to 4 asks for the cost of 4.
    record.currentUpgradeLevel += 1;
    // Also while the card system is off, so the count may fall below zero.
    record.collectedCardsAmount -= GetRequiredCardsForUpgrade(record.currentUpgradeLevel);
    // Copied before the callbacks run, so the analytics event reports this upgrade even if a
    // subscriber changes the record.
    const int newLevel = record.currentUpgradeLevel;
    SaveCardData();
    UpdateCard();
    OnCardUpdate.Emit();
    if (ArmoryManager* manager = ArmoryManager::Instance()) manager->PropagateAboutCardUpgrade(*this);
    if (AnalyticEventsManager* analytics = AnalyticEventsManager::Instance())
        analytics->CardUpgradeEvent(Config().Name(), newLevel);
}

// Unlock paths

void ArmoryCardController::OnLevelIncreased(int newLevel) {
    // The test is "at least", so a jump over the required level still unlocks. Repeated calls are
    // harmless because UnlockCard returns early on an unlocked card.
    if (!Config().onlyPurchaseUnlock && newLevel >= Config().GetUnlockRequiredLevel()) UnlockCard();
    RefreshButton(*this);
}

void ArmoryCardController::OnBaseLevelUpdate(int newBaseLevel) {
    if (!Config().onlyPurchaseUnlock && newBaseLevel >= Config().unlockRequiredBase) UnlockCard();
    RefreshButton(*this);
}

void ArmoryCardController::OnBuildingUpgraded(StrategyBuildingType building, int buildingLevel) {
    const CardConfig& config = Config();
    // The building must be the configured one and its level high enough; cards that unlock only by
    // purchase are left out.
    if (building == config.unlockRequiredBuilding && !config.onlyPurchaseUnlock &&
        buildingLevel >= config.unlockRequiredBuildingLevel)
        UnlockCard();
}

void ArmoryCardController::UnlockCard() {
    CardData& record = cardData();
    // Keeps the badge, the automatic equip and the registration below from running again for a
    // card that is already unlocked.
    if (record.isUnlocked) return;
    record.isUnlocked = true;
    SaveCardData();
    ArmoryManager* manager = ArmoryManager::Instance();
    const CardType kind = Kind();
    if (manager != nullptr) {
        // A drone or helper is given and equipped for free when the player has none of that kind
        // equipped. Otherwise it is only unlocked and still has to be bought.
        if ((kind == CardType::drone || kind == CardType::helper) &&
            (kind == CardType::drone ? !manager->isDroneEquipped() : !manager->isHelperEquipped())) {
            // Set before Equip, whose save then stores both marks together.
            cardData().isPurchased = true;
            Equip();
        } else if (kind == CardType::missile && !manager->SpecialGunCards().empty() &&
                   manager->SpecialGunCards().front().Get() == this) {
            // The first special gun card is likewise granted on unlock, but the manager does the
            // equipping.
            cardData().isPurchased = true;
            manager->EquipNewCard(*this);
        }
    }
    ShowNewMessage();
    UpdateCard();
    OnCardUpdate.Emit();
    if (manager != nullptr) manager->RegisterUnlockedCard(*this);
}

void ArmoryCardController::ForceUnlockCard() {
    UnlockCard();
    RefreshButton(*this);
}

void ArmoryCardController::PurchaseUnlockCard() {
    // Unlocking must precede the purchase so the card is registered and badged first. Equip,
    // UnlockCard and Purchase each emit OnCardUpdate, so one call can notify subscribers several
    // times.
    UnlockCard();
    Purchase();
    RefreshButton(*this);
}

void ArmoryCardController::ShowRVForUnlock() {
    engine::Quenkit& sdk = GameServices::Sdk();
    if (!sdk.IsRewardedVideoAvailable(engine::ShowLogs::Yes)) {
        ShowNoVideoToast();
        return;
    }
    // The card may be destroyed while the video plays; the handle lets the callback notice that
    // and stop.
    const engine::Handle<ArmoryCardController> self(this);
    sdk.ShowRewardedVideo(
        [self](bool rewarded) {
            ArmoryCardController* card = self.Get();
            if (card == nullptr) return;
            if (rewarded) {
                card->cardData().watchedRVAmount += 1;
                card->SaveCardData();
                // The count is saved after each rewarded video. With a requirement of 3, the first
                // two videos lead to an offer and the third unlocks and buys the card.
                if (card->cardData().watchedRVAmount < card->Config().unlockRequiredRvAmount) {
                    ArmoryServices::Shop().RecommendOfferForCard(*card, ScriptLocalization::DON_T_WAIT__());
                } else {
                    card->PurchaseUnlockCard();
                    if (ArmoryManager* manager = ArmoryManager::Instance()) {
                        engine::RunTask(manager->ShowUnlockedCardsSequence(), "ArmoryManager");
                        manager->EquipNewCard(*card);
                    }
                }
                // Emitted for each rewarded video, including those that leave the count below the
                // requirement.
                card->OnRvUnlockGranted.Emit();
            }
            // Runs even when the video gave no reward.
            card->UpdateCard();
        },
        "");
}

// Trials

void ArmoryCardController::TryCardWithRV() {
    // The trial goes to the card returned by TopmostSource, so it can be started from a copy.
    ArmoryCardController& source = TopmostSource();
    engine::Quenkit& sdk = GameServices::Sdk();
    if (!sdk.IsRewardedVideoAvailable(engine::ShowLogs::Yes)) {
        ShowNoVideoToast();
        return;
    }
    const engine::Handle<ArmoryCardController> target(&source);
    sdk.ShowRewardedVideo(
        [target](bool rewarded) {
            ArmoryCardController* card = target.Get();
            if (!rewarded || card == nullptr) return;
            const CardConfig& config = card->Config();
            // The argument types pick the overload: one int for a trial counted in battles, two
            // floats for one with a start time and a duration in seconds.
            if (config.temporaryEquipmentType == TemporaryEquipmentType::BattleLimited)
                card->TemporaryEquipCard(config.numberOfBattlesToTry);
            else
                card->TemporaryEquipCard(static_cast<float>(DateTimeManager::GetNowInSeconds()),
                                         static_cast<float>(config.secondsToTry));
        },
        TryForFreePlacement);
}

void ArmoryCardController::TemporaryEquipCard(float startTime, float duration) {
    if (ArmoryManager* manager = ArmoryManager::Instance())
        manager->TemporaryEquipCard(TemporaryEquippedArmoryCardInfo(CardId(), startTime, duration));
}

void ArmoryCardController::TemporaryEquipCard(int numberOfBattlesToTry) {
    // The limit is stored as a total of battles played, not as a remainder: 12 played and 3 to try
    // gives 15.
    if (ArmoryManager* manager = ArmoryManager::Instance())
        manager->TemporaryEquipCard(TemporaryEquippedArmoryCardInfo(
            CardId(), numberOfBattlesToTry + cardData().numberOfBattlesPlayed));
}

// Card rewards

void ArmoryCardController::CollectNewCards(int newCardsAmount) {
    // The old count must be kept before the addition. With 5 copies and 4 new ones, 5 and 4 are
    // remembered and 9 is saved; the 4 later appears as "+4" in the reward animation.
    CollectedCardsAmountBeforeReward = cardData().collectedCardsAmount;
    _rewardedCardsAmount = newCardsAmount;
    cardData().collectedCardsAmount += newCardsAmount;
    SaveCardData();
    RefreshButton(*this);
}

// Other

void ArmoryCardController::OnCurrencyUpdated(int /*amount*/) {
    RefreshButton(*this);
}

void ArmoryCardController::ArmoryOnPageToggled(bool active) {
    // The badge is removed when the page closes, not when it opens, so it stays visible during the
    // visit.
    if (!active) HideNewMessage();
}

void ArmoryCardController::EnemyDestroyed(EnemyTypes /*enemyType*/) {
    // Kills made while skins are switched off are not counted.
    if (!ArmoryRemoteSettings::config.cardSkinsAvailable) return;
    cardData().totalKillsAmount += 1;
    SaveCardData();
    // Checked after the increment, so the current kill is already in the total.
    if (WeaponSkinHandler* skins = weaponSkinHandler.Get()) skins->CheckAllSkinsState();
}
