/*
 * Draws the action area of an armory card and carries out its clicks: unlock, free trial,
 * purchase, upgrade, missing copies or top level. UpdateState stores the card's handle, reads its
 * config, its saved record and the remote switches, then shows the matching containers and notes
 * the choice in shownVersion; an unlocked card is passed on to SetUnlockedState. A click in coins
 * or gold bars first pays and changes the card, and only then starts the icon flight, whose
 * callbacks count the price down and refresh the view. Callbacks hold handles and look them up
 * when they run, since the button or card may be gone by then. Card must be set through Init,
 * UpdateState or ShowOnlyCardsAmount before Config or Data is called, or these throw.
 */
#include "game/armory/cards/CardUpgradeButton.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Quenkit.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/screens/ArmoryPageUI.h"
#include "game/armory/services/ArmoryServices.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/CardSystemRemoteSettings.h"
#include "game/core/ui/popups/SimpleMessagePopup.h"
#include "game/records/GameData.h"

namespace {

using Brevanta::Armory::ArmoryRemoteSettings;

constexpr float NoVideoToastSeconds = 2.0f;
// The count starts this long after the flight's onStart: a purchase price begins to fall at 0.5 s
// and reaches 0 at 0.7 s; an upgrade price begins at 0.3 s and reaches 0 at 0.45 s.
constexpr float PurchaseCountDelay = 0.5f;
constexpr float PurchaseCountSeconds = 0.2f;
constexpr float UpgradeCountDelay = 0.3f;
constexpr float UpgradeCountSeconds = 0.15f;
constexpr float CollectCountSeconds = 1.0f;
constexpr float CollectColourSeconds = 0.5f;

// This helper and the three below skip an empty handle, so a button whose layout lacks one of the
// containers or labels still draws the rest.
void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

void SetButtonShown(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->Owner().SetActive(shown);
}

void SetInteractable(const engine::Handle<engine::Button>& button, bool interactable) {
    if (engine::Button* b = button.Get()) b->SetInteractable(interactable);
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& value) {
    if (engine::Text* text = label.Get())
        ScriptLocalization::SetLocalizedText(*text, value, ScriptLocalization::fonts());
}

// Read afresh on each call, so the answer at a click or at the end of a flight may differ from the
// one at the last draw.
bool Premium() {
    return ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable;
}

// Without a DataManager the balance is 0, which makes every price above 0 unaffordable. Any
// currency other than GoldBar is answered with the coin balance.
int Balance(CurrencyType currency) {
    DataManager* data = DataManager::Instance();
    if (data == nullptr) return 0;
    return currency == CurrencyType::GoldBar ? data->GetGoldsAmount() : data->GetCoinsAmount();
}

// The name given becomes the exception's message, so it should tell which config field held the
// bad value.
void RequireKnownCurrency(CurrencyType currency, const char* name) {
    if (currency != CurrencyType::Coin && currency != CurrencyType::GoldBar) throw std::out_of_range(name);
}

void ShowNoVideoToast() {
    if (SimpleMessagePopup* toast = SimpleMessagePopup::Instance())
        toast->ShowMessage(SimpleMessagePopup::NoAdVideoAvailableMassage(), NoVideoToastSeconds);
}

} // namespace

const char* CardUpgradeButton::VersionName(Version version) {
    switch (version) {
    case Version::None:
        return "none";
    case Version::InApp:
        return "shop only";
    case Version::RvUnlock:
        return "video unlock";
    case Version::Locked:
        return "locked";
    case Version::Purchase:
        return "purchase";
    case Version::Upgrade:
        return "upgrade";
    case Version::RvUpgrade:
        return "video upgrade";
    case Version::MissingCards:
        return "missing copies";
    case Version::Max:
        return "max level";
    }
    // Reached for a value that has no case above.
    return "none";
}

ArmoryCardController* CardUpgradeButton::Card() const {
    return armoryCardController.Get();
}

// Needs both the card and its config. Methods that may run with no card, such as event callbacks
// and clicks, test Card() first and return quietly instead of getting this exception.
const CardConfig& CardUpgradeButton::Config() const {
    ArmoryCardController* card = Card();
    if (card == nullptr || card->cardConfig == nullptr)
        throw GameLogicException(engine::Str("CardUpgradeButton ", Name(), " has no card"));
    return *card->cardConfig;
}

// Checks the card alone, not its config, so the record can be read where Config would throw.
const CardData& CardUpgradeButton::Data() const {
    ArmoryCardController* card = Card();
    if (card == nullptr) throw GameLogicException(engine::Str("CardUpgradeButton ", Name(), " has no card"));
    return card->cardData();
}

// Set-up

void CardUpgradeButton::Init(ArmoryCardController& card) {
    // Listens once per card: the popup's area is handed one card after another.
    armoryCardController = engine::Handle<ArmoryCardController>(&card);
    // The handle above is renewed in any case; only the subscription is skipped, when the same
    // card is passed again and its connection still lives. Without this test each repeated call
    // would subscribe anew.
    if (rvUnlockSource.Get() == &card && rvUnlockGranted.IsConnected()) return;
    rvUnlockSource = armoryCardController;
    const engine::Handle<CardUpgradeButton> self(this);
    // The callback captures the button, not the card: UpdateRVUnlockInfo then draws whichever card
    // the button holds at that moment.
    rvUnlockGranted = card.OnRvUnlockGranted.Subscribe([self] {
        if (CardUpgradeButton* button = self.Get()) button->UpdateRVUnlockInfo();
    });
}

void CardUpgradeButton::Start() {
    // The switch is read once here. If it is off, or there is no manager yet, the end of a trial
    // does not redraw the offer by itself; it is then refreshed by the next UpdateState.
    if (ArmoryRemoteSettings::config.rvTryModeAvailable)
        if (ArmoryManager* manager = ArmoryManager::Instance()) {
            const engine::Handle<CardUpgradeButton> self(this);
            temporaryCardRemoved = manager->OnTemporaryCardRemoved.Subscribe([self] {
                if (CardUpgradeButton* button = self.Get()) button->UpdateRvTryInfo();
            });
            _subscribedToUpdateRvTryInfo = true;
            UpdateRvTryInfo();
        }
    // Clears out the transform that FlyCurrency later hands to the flights as their parent.
    if (engine::Transform* endPoint = currencyIconEndPointTransform.Get())
        for (engine::Transform* child : endPoint->Children())
            child->Owner().Destroy();
}

void CardUpgradeButton::OnDestroy() {
    temporaryCardRemoved.Reset();
    rvUnlockGranted.Reset();
}

// Drawing

void CardUpgradeButton::HideAllVersions() {
    // Leaves rvTryContainer and shownVersion as they were.
    SetActive(purchaseContainer, false);
    SetActive(inAppVersionContainer, false);
    SetActive(coinVersionContainer, false);
    SetActive(rvVersionContainer, false);
    SetActive(rvUnlockContainer, false);
    SetActive(disabledContainer, false);
    SetActive(maxUpgradeContainer, false);
    SetActive(missingCardsContainer, false);
}

// A full redraw for one card. Containers keep their state between cards, so each branch must also
// switch off what an earlier card may have left on.
void CardUpgradeButton::UpdateState(ArmoryCardController& card) {
    // Must come before Config() and Data(), which read the card through this handle.
    armoryCardController = engine::Handle<ArmoryCardController>(&card);
    const CardConfig& config = Config();
    const CardData& record = Data();
    const ArmoryRemoteSettings& armory = ArmoryRemoteSettings::config;
    // The trial needs both the card's own flag and the remote switch. UpdateRvTryInfo does not
    // read the switch, so it is tested here.
    const bool offersTrial = config.rvTryAccessible && armory.rvTryModeAvailable;

    // For an unlocked card UpdateRvTryInfo ends up hiding the offer too, since it tests isUnlocked
    // itself.
    if (record.isUnlocked) {
        SetActive(disabledContainer, false);
        SetActive(inAppVersionContainer, false);
        SetActive(rvUnlockContainer, false);
        if (offersTrial)
            UpdateRvTryInfo();
        else
            SetActive(rvTryContainer, false);
        SetUnlockedState();
        return;
    }

    // Shop-only wins over the video unlock: a card with both flags set shows the shop version.
    if (config.onlyPurchaseUnlock) {
        SetActive(inAppVersionContainer, true);
        SetActive(disabledContainer, false);
        shownVersion = Version::InApp;
    } else {
        SetActive(inAppVersionContainer, false);
        // The video unlock takes the place of the locked panel, so the requirement text written
        // further down is only seen when this branch is not taken and the card is not shop-only.
        if (armory.rvUnlockModeAvailable && config.rvUnlockable) {
            UpdateRVUnlockInfo();
            SetActive(disabledContainer, false);
            shownVersion = Version::RvUnlock;
        } else {
            SetActive(disabledContainer, true);
            SetActive(rvUnlockContainer, false);
            shownVersion = Version::Locked;
        }
    }
    if (offersTrial)
        UpdateRvTryInfo();
    else
        SetActive(rvTryContainer, false);
    SetActive(coinVersionContainer, false);
    SetActive(rvVersionContainer, false);
    SetActive(maxUpgradeContainer, false);
    SetActive(missingCardsContainer, false);
    SetActive(purchaseContainer, false);
    SetInteractable(missingCardButton, false);
    SetActive(disabledNormalTextContainer, true);
    SetActive(disabledStrategyTextContainer, false);
    // Stored requirements count from 0 and the player sees them from 1: unlockRequiredBase 0 reads
    // "Base 1", and a required mission level of 4 is shown as 5.
    if (Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable)
        SetText(unlockRequirementText, engine::Str("Base ", config.unlockRequiredBase + 1));
    else
        SetText(unlockRequirementText,
                engine::Str(ScriptLocalization::Mission(), config.GetUnlockRequiredLevel() + 1));
}

// Runs from UpdateState, from Start and when a temporary card is removed. The last may come while
// no card is set, hence the quiet return. With no manager the card counts as not on trial.
void CardUpgradeButton::UpdateRvTryInfo() {
    ArmoryCardController* card = Card();
    if (card == nullptr || card->cardConfig == nullptr) return;
    const CardConfig& config = Config();
    const ArmoryManager* manager = ArmoryManager::Instance();
    const bool onTrial = manager != nullptr && manager->IsCardTemporaryEquipped(*card);
    if (!config.rvTryAccessible || onTrial || Data().isUnlocked) {
        SetActive(rvTryContainer, false);
        return;
    }
    SetActive(rvTryContainer, true);
    if (config.temporaryEquipmentType == TemporaryEquipmentType::BattleLimited)
        SetText(rvTryText, ScriptLocalization::Format("{0} battle free", config.numberOfBattlesToTry));
    else
        SetText(rvTryText, ScriptLocalization::Format("{0} min free", config.secondsToTry / 60));
}

void CardUpgradeButton::UpdateRVUnlockInfo() {
    if (Card() == nullptr) return;
    const int watched = Data().watchedRVAmount;
    const int needed = Config().unlockRequiredRvAmount;
    // Also guards the division below: past this point needed is greater than watched, so a
    // requirement of 0 with 0 videos watched hides the bar and never becomes a divisor.
    if (watched >= needed) {
        SetActive(rvUnlockContainer, false);
        return;
    }
    SetActive(rvUnlockContainer, true);
    // With 1 of 4 videos watched the slider stands at 0.25 and the label reads "1/4".
    if (engine::Slider* slider = rvUnlockProgressSlider.Get())
        slider->SetValue(static_cast<float>(watched) / static_cast<float>(needed));
    SetText(rvUnlockProgressText, ScriptLocalization::Format("{0}/{1}", watched, needed));
}

// Needs a card with a config: the handle is dereferenced without a test because UpdateState, the
// caller, has already been through Config(). The order of the questions is purchased, top level,
// enough copies, enough money; the first that fails or ends the matter decides the version shown.
void CardUpgradeButton::SetUnlockedState() {
    ArmoryCardController& card = *Card();
    const CardConfig& config = Config();
    const CardData& record = Data();
    const bool upgradeFromMap = ArmoryRemoteSettings::config.cardUpgradeFromMap;
    const bool cardSystem = Brevanta::CardSystem::CardSystemRemoteSettings::config.cardSystemAvailable;

    if (record.isPurchased) {
        SetActive(purchaseContainer, false);
        // The top level is settled first, so no price or number of copies is asked for a level
        // beyond it.
        if (card.IsMaxLevel) {
            SetActive(maxUpgradeContainer, true);
            SetActive(coinVersionContainer, false);
            SetActive(rvVersionContainer, false);
            SetActive(missingCardsContainer, false);
            shownVersion = Version::Max;
            return;
        }
        SetActive(maxUpgradeContainer, false);
        const int needed = ArmoryCardController::GetRequiredCardsForUpgrade(record.currentUpgradeLevel + 1);
        // Copies count only while the card system is on; when it is off the upgrade depends on
        // money alone. Both the copies and the price are those of the next level, so a record at
        // level 2 asks for level 3.
        if (!cardSystem || record.collectedCardsAmount >= needed) {
            const int price = GetCostForUpgrade(record.currentUpgradeLevel + 1);
            // The same condition under which the price curve answers with its gold values, so the
            // icons, the balance and the price all refer to one currency.
            const bool gold =
                config.upgradePriceConfig.UpgradeCurrencyType == CurrencyType::GoldBar && Premium();
            gold ? ToggleToGolds() : ToggleToCoins();
            const int balance = Balance(gold ? CurrencyType::GoldBar : CurrencyType::Coin);
            // Too little money gives the video upgrade if cardUpgradeFromMap is on. Otherwise the
            // paid button stays visible but disabled, so the player still sees the price. With a
            // price of 200, a balance of 200 is enough and 199 is not.
            if (balance < price && upgradeFromMap) {
                SetActive(coinVersionContainer, false);
                SetActive(rvVersionContainer, true);
                shownVersion = Version::RvUpgrade;
            } else {
                SetActive(coinVersionContainer, true);
                SetActive(rvVersionContainer, false);
                SetInteractable(coinUpgradeButton, balance >= price);
                shownVersion = Version::Upgrade;
            }
            SetPriceTexts(coinTexts, price);
            SetActive(missingCardsContainer, false);
            SetInteractable(missingCardButton, false);
        } else {
            SetActive(missingCardsContainer, true);
            SetInteractable(missingCardButton, true);
            SetActive(coinVersionContainer, false);
            SetActive(rvVersionContainer, false);
            SetText(cardsAmountText, engine::Str(record.collectedCardsAmount, "/", needed));
            if (engine::Slider* slider = cardsSlider.Get())
                slider->SetValue(static_cast<float>(record.collectedCardsAmount) /
                                 static_cast<float>(needed));
            if (engine::Image* image = cardSliderImg.Get()) image->SetColor(notEnoughCardsColor);
            shownVersion = Version::MissingCards;
        }
        return;
    }

    // The card is unlocked but not yet bought. Its price, currency and balance come from the
    // purchase fields of the config, not from the upgrade curve.
    SetActive(purchaseContainer, true);
    SetActive(coinVersionContainer, false);
    SetActive(rvVersionContainer, false);
    SetActive(maxUpgradeContainer, false);
    SetActive(missingCardsContainer, false);
    shownVersion = Version::Purchase;
    const int price = config.PurchaseCost();
    SetPriceTexts(purchaseCoinTexts, price);
    const bool gold = config.IsPurchasedWithGold();
    gold ? ToggleToGolds() : ToggleToCoins();
    const int balance = Balance(gold ? CurrencyType::GoldBar : CurrencyType::Coin);
    if (balance < price) {
        // With a price of 500 and a balance of 300, the video button replaces the paid one only if
        // cardUpgradeFromMap is on and premium-currency purchase is off. In the other cases the
        // paid button stays.
        if (upgradeFromMap && !Premium()) {
            SetButtonShown(purchaseButton, false);
            SetButtonShown(rvPurchaseButton, true);
        } else {
            SetButtonShown(purchaseButton, true);
            // A gold price stays clickable although the gold is short, because
            // OnPurchaseButtonClicked answers that click with the shop's message. For a coin price
            // the button is disabled, and the click handler relies on that.
            SetInteractable(purchaseButton, gold);
            SetButtonShown(rvPurchaseButton, false);
        }
    } else {
        SetButtonShown(purchaseButton, true);
        SetInteractable(purchaseButton, true);
        SetButtonShown(rvPurchaseButton, false);
    }
}

void CardUpgradeButton::SetPriceTexts(const std::vector<engine::Handle<engine::Text>>& texts, int price) {
    const std::string value = std::to_string(price);
    for (const auto& label : texts)
        SetText(label, value);
}

// The same two icon lists serve the purchase and the upgrade view, so each draw has to set them
// for its own currency. Both lists are written every time, since the last draw may have used the
// other currency.
void CardUpgradeButton::ToggleToCoins() {
    for (const auto& icon : coinsImages)
        SetActive(icon, true);
    for (const auto& icon : goldImages)
        SetActive(icon, false);
}

void CardUpgradeButton::ToggleToGolds() {
    for (const auto& icon : coinsImages)
        SetActive(icon, false);
    for (const auto& icon : goldImages)
        SetActive(icon, true);
}

// Throws out_of_range for a currency other than coins and gold bars, and the initialization
// exception when the icon for a known currency is not set.
engine::Transform& CardUpgradeButton::GetCurrencyIconTransform(CurrencyType currencyType) const {
    const engine::Handle<engine::Transform>* icon = nullptr;
    if (currencyType == CurrencyType::Coin) icon = &coinIconTransform;
    if (currencyType == CurrencyType::GoldBar) icon = &goldIconTransform;
    if (icon == nullptr) throw std::out_of_range("currencyType");
    engine::Transform* transform = icon->Get();
    if (transform == nullptr)
        throw InspectorInitializationException(
            engine::Str("CardUpgradeButton ", Name(), " has no currency icon"));
    return *transform;
}

// Takes the level to be reached, not the current one. On a linear curve with start 100 and
// increment 50, reaching level 3 costs 100 + 50 × 2 = 200.
int CardUpgradeButton::GetCostForUpgrade(int level) const {
    return Config().upgradePriceConfig.PriceOfLevel(level);
}

// Clicks

void CardUpgradeButton::FlyCurrency(CurrencyType currency, float time, std::function<void()> onStart,
                                    std::function<void()> onComplete) {
    CurrencyFlight flight;
    flight.currency = currency;
    // Without an open page the start position keeps its default value.
    if (const ArmoryPageUI* page = ArmoryPageUI::Instance())
        flight.startWorldPosition = page->GetCurrencyContainerPosition(currency);
    flight.parent = currencyIconEndPointTransform;
    flight.copies = FlightCopies;
    // One random number serves for both sides, so the icons start square, with a side between 100
    // and 150.
    const float r = engine::Random::Range(100.0f, 150.0f);
    flight.startSize = {r, r};
    // The icons end at the size of the icon drawn on the button. If its transform is not a
    // RectTransform, endSize keeps its default.
    if (const auto* icon = dynamic_cast<const engine::RectTransform*>(&GetCurrencyIconTransform(currency)))
        flight.endSize = icon->SizeDelta();
    flight.time = time;
    flight.onStart = std::move(onStart);
    flight.onComplete = std::move(onComplete);
    flight.onEachLanded = [] {
        if (HapticManager* haptics = HapticManager::Instance()) haptics->DoLightHaptic();
    };
    ArmoryServices::HomeScreen().FlyCurrencyIcons(std::move(flight));
}

void CardUpgradeButton::OnPurchaseButtonClicked() {
    ArmoryCardController* card = Card();
    if (card == nullptr) return;
    const CardConfig& config = Config();
    CurrencyType currency = CurrencyType::Coin;
    // The configured currency counts only while premium-currency purchase is on; otherwise the
    // card is bought with coins whatever the config says. This matches PurchaseCost and
    // IsPurchasedWithGold, so price and currency agree.
    if (Premium()) {
        currency = config.purchaseCurrencyType;
        RequireKnownCurrency(currency, "cardConfigPurchaseCurrencyType");
    }
    currency == CurrencyType::GoldBar ? ToggleToGolds() : ToggleToCoins();
    const int price = config.PurchaseCost();
    // Only gold is checked here; a balance equal to the price is enough. Returning at this point
    // leaves the card and the balance untouched.
    if (currency == CurrencyType::GoldBar && price > Balance(CurrencyType::GoldBar)) {
        ArmoryServices::Shop().ShowNotEnoughResources(CurrencyType::GoldBar);
        return;
    }
    // Payment, purchase and equipping are done at once, before the flight, so the result does not
    // depend on the animation reaching its end.
    card->SpendPurchaseCoins();
    // Blocks a second click, which would pay again, until a redraw enables the button.
    SetInteractable(purchaseButton, false);
    card->Purchase();
    if (ArmoryManager* manager = ArmoryManager::Instance()) manager->EquipNewCard(*card);

    const engine::Handle<CardUpgradeButton> self(this);
    FlyCurrency(
        currency, PurchaseFlightSeconds,
        [self, price] {
            CardUpgradeButton* button = self.Get();
            if (button == nullptr) return;
            for (const auto& handle : button->purchaseCoinTexts)
                if (engine::Text* label = handle.Get()) {
                    // Stops an earlier count on the same label; two counters would otherwise write
                    // to it in turn.
                    engine::Tweens::KillTweensOf(label);
                    engine::Tweens::Counter(*label, price, 0, PurchaseCountSeconds)
                        .SetDelay(PurchaseCountDelay)
                        .SetLink(*button);
                }
        },
        [self] {
            CardUpgradeButton* button = self.Get();
            // The next thing offered is an upgrade, which may be priced in another currency: a
            // card bought with coins may be upgraded with gold bars. With premium-currency
            // purchase off both are in coins, so the icons need no change.
            if (button == nullptr || !Premium() || button->Card() == nullptr) return;
            const CurrencyType upgrade = button->Config().upgradePriceConfig.UpgradeCurrencyType;
            RequireKnownCurrency(upgrade, "UpgradeCurrencyType");
            upgrade == CurrencyType::GoldBar ? button->ToggleToGolds() : button->ToggleToCoins();
        });
}

void CardUpgradeButton::OnCoinButtonClicked() {
    ArmoryCardController* card = Card();
    if (card == nullptr) return;
    card->ShowUpgradeParticle();
    const CurrencyType currency =
        Premium() ? Config().upgradePriceConfig.UpgradeCurrencyType : CurrencyType::Coin;
    // Must be read before UpgradeLevel. On a linear curve with start 100 and increment 50, a
    // record at level 2 pays 200 for level 3; read after the level has risen to 3 it would give
    // 250, the price of level 4.
    const int price = GetCostForUpgrade(Data().currentUpgradeLevel + 1);
    // A currency that is neither of the two throws here, before the level is raised.
    if (currency == CurrencyType::GoldBar)
        card->SpendGolds(price);
    else if (currency == CurrencyType::Coin)
        card->SpendCoins(price);
    else
        throw std::out_of_range("UpgradeCurrencyType");
    SetInteractable(coinButton, false);
    card->UpgradeLevel();

    const engine::Handle<CardUpgradeButton> self(this);
    FlyCurrency(
        currency, UpgradeFlightSeconds,
        [self, price] {
            CardUpgradeButton* button = self.Get();
            // Only the second price label counts down, so the list needs at least two entries;
            // with fewer the flight runs without the count.
            if (button == nullptr || button->coinTexts.size() < 2 || button->Card() == nullptr) return;
            engine::Text* label = button->coinTexts[1].Get();
            if (label == nullptr) return;
            engine::Tweens::KillTweensOf(label);
            // Puts the full price back on the label, so that it stays readable during the 0.3 s
            // before the count begins.
            SetText(button->coinTexts[1], std::to_string(price));
            // By now the level has been raised, so the price just paid belongs to the current
            // level and not to the next: after going from 2 to 3, this asks for level 3.
            const int paid = button->GetCostForUpgrade(button->Data().currentUpgradeLevel);
            engine::Tweens::Counter(*label, paid, 0, UpgradeCountSeconds)
                .SetDelay(UpgradeCountDelay)
                .SetLink(*button);
        },
        [self] {
            CardUpgradeButton* button = self.Get();
            if (button == nullptr) return;
            // Must come before UpdateState: a count still running would write over the new price
            // that the redraw puts in the same labels.
            for (const auto& handle : button->coinTexts)
                engine::Tweens::KillTweensOf(handle.Get());
            if (ArmoryCardController* c = button->Card()) {
                c->UpdateCard();
                button->UpdateState(*c);
            }
        });
}

void CardUpgradeButton::OnRvButtonClicked() {
    engine::Quenkit& sdk = GameServices::Sdk();
    if (!sdk.IsRewardedVideoAvailable(engine::ShowLogs::Yes)) {
        ShowNoVideoToast();
        return;
    }
    // The callback keeps the card and not the button. The button may be handed another card while
    // the video plays, and the reward must go to the card it was started for.
    const engine::Handle<ArmoryCardController> card = armoryCardController;
    sdk.ShowRewardedVideo(
        [card](bool rewarded) {
            // Nothing is spent on this path; a video that ends without a reward changes nothing.
            if (ArmoryCardController* c = card.Get(); rewarded && c != nullptr) c->UpgradeLevel();
        },
        "ArmoryItemUpgrade");
}

void CardUpgradeButton::OnRvPurchaseButtonClicked() {
    engine::Quenkit& sdk = GameServices::Sdk();
    if (!sdk.IsRewardedVideoAvailable(engine::ShowLogs::Yes)) {
        ShowNoVideoToast();
        return;
    }
    const engine::Handle<ArmoryCardController> card = armoryCardController;
    sdk.ShowRewardedVideo(
        [card](bool rewarded) {
            ArmoryCardController* c = card.Get();
            if (!rewarded || c == nullptr) return;
            // Same order as a paid purchase, without the payment: the card is bought first and
            // then equipped.
            c->Purchase();
            if (ArmoryManager* manager = ArmoryManager::Instance()) manager->EquipNewCard(*c);
        },
        "ArmoryItemPurchase");
}

void CardUpgradeButton::OnRvTryItButtonClicked() {
    if (ArmoryCardController* card = Card()) card->TryCardWithRV();
}

void CardUpgradeButton::ShowRVForUnlock() {
    if (ArmoryCardController* card = Card()) card->ShowRVForUnlock();
}

void CardUpgradeButton::OnInAppButtonClicked() {
    ArmoryServices::Shop().CardInAppBuyButtonClicked();
}

void CardUpgradeButton::OnNotEnoughCardsButtonClicked() {
    ArmoryServices::Shop().OpenChestRow();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound();
}

// Copies bar

void CardUpgradeButton::ShowOnlyCardsAmount(ArmoryCardController& card) {
    // Shows the copies bar as a display only: the button on it is disabled, whereas
    // SetUnlockedState enables it so that a click leads to the chests.
    armoryCardController = engine::Handle<ArmoryCardController>(&card);
    SetActive(disabledContainer, false);
    SetActive(coinVersionContainer, false);
    SetActive(rvVersionContainer, false);
    SetActive(maxUpgradeContainer, false);
    SetActive(purchaseContainer, false);
    SetActive(missingCardsContainer, true);
    SetInteractable(missingCardButton, false);
    shownVersion = Version::MissingCards;
    // A time of 0 sets the bar's colour at once, without a fade.
    UpdateCollectedCardsAmount(static_cast<float>(card.cardData().collectedCardsAmount), 0.0f);
}

void CardUpgradeButton::UpdateCollectedCardsAmount(float cardsAmount, float time) {
    if (Card() == nullptr) return;
    // The needed number is read on each call, so during a count the label follows the level the
    // record has at that moment.
    const int needed = ArmoryCardController::GetRequiredCardsForUpgrade(Data().currentUpgradeLevel + 1);
    // The label drops the fraction while the slider keeps it: 5.5 copies of 10 read "5/10" with
    // the slider at 0.55.
    SetText(cardsAmountText, engine::Str(static_cast<int>(cardsAmount), "/", needed));
    const float progress = cardsAmount / static_cast<float>(needed);
    if (engine::Slider* slider = cardsSlider.Get()) slider->SetValue(progress);
    UpdateSliderColor(progress, time);
}

void CardUpgradeButton::UpdateSliderColor(float progress, float time) {
    engine::Image* image = cardSliderImg.Get();
    if (image == nullptr) return;
    const engine::Color target = progress >= 1.0f ? fullCardsColor : notEnoughCardsColor;
    // Leaves a bar that already has the right colour alone.
    if (image->GetColor() == target) return;
    engine::Tweens::KillTweensOf(image);
    // Only the change to the full colour fades. Falling below the needed number, or a time of 0,
    // sets the colour directly.
    if (progress >= 1.0f && time != 0.0f)
        engine::Tweens::ColorTo(*image, target, time).SetEase(engine::Ease::OutSine).SetLink(*this);
    else
        image->SetColor(target);
}

void CardUpgradeButton::AnimateCollectedCardsAmount(int prevCollectedCardsAmount,
                                                    int newCollectedCardsAmount) {
    const engine::Handle<CardUpgradeButton> self(this);
    const float from = static_cast<float>(prevCollectedCardsAmount);
    const float span = static_cast<float>(newCollectedCardsAmount - prevCollectedCardsAmount);
    // Runs a factor from 0 to 1 and computes the copies from it: going from 3 to 8, the halfway
    // point gives 3 + 0.5 × 5 = 5.5. If the new number is lower, the span is negative and the bar
    // counts down.
    engine::Tweens::Float(0.0f, 1.0f, CollectCountSeconds,
                          [self, from, span](float value) {
                              // The clamp keeps the shown number between the old and the new one,
                              // even if the factor strays outside 0 to 1.
                              if (CardUpgradeButton* button = self.Get())
                                  button->UpdateCollectedCardsAmount(
                                      from + std::clamp(value, 0.0f, 1.0f) * span, CollectColourSeconds);
                          })
        .SetLink(*this)
        .OnComplete([self, newCollectedCardsAmount] {
            // Writes the exact final number, so the label does not depend on the last step of the
            // tween landing precisely on 1.
            if (CardUpgradeButton* button = self.Get())
                button->UpdateCollectedCardsAmount(static_cast<float>(newCollectedCardsAmount),
                                                   CollectColourSeconds);
        });
}

// Showing and hiding

void CardUpgradeButton::Show(float time, engine::Ease ease, std::function<void()> onStart,
                             std::function<void()> onUpdate, std::function<void()> onComplete) {
    // The object is switched on before anything else, so onStart already finds it active.
    Owner().SetActive(true);
    engine::Transform& transform = GetTransform();
    // Stops a Hide still running on this transform, which would otherwise go on shrinking it and
    // switch the object off at its end.
    engine::Tweens::KillTweensOf(&transform);
    // With time 0 the scale is set directly, because an earlier Hide may have left it at 0. Of the
    // three callbacks only onStart runs on this path.
    if (time == 0.0f) {
        transform.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        if (onStart) onStart();
        return;
    }
    if (onStart) onStart();
    transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    auto tween = engine::Tweens::Scale(transform, engine::Vector3(1.0f, 1.0f, 1.0f), time)
                     .SetEase(ease)
                     .SetLink(*this);
    if (onUpdate) tween.OnUpdate(std::move(onUpdate));
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void CardUpgradeButton::Hide(float time, engine::Ease ease, std::function<void()> onStart,
                             std::function<void()> onUpdate, std::function<void()> onComplete) {
    engine::Transform& transform = GetTransform();
    engine::Tweens::KillTweensOf(&transform);
    // With time 0 the object is already inactive when onStart runs, and the other two callbacks
    // are not called. The scale is left as it is.
    if (time == 0.0f) {
        Owner().SetActive(false);
        if (onStart) onStart();
        return;
    }
    if (onStart) onStart();
    // The object is held by its own handle and looked up again after onComplete, since that
    // callback may do away with it.
    const engine::Handle<engine::SceneObject> object(&Owner());
    auto tween = engine::Tweens::Scale(transform, engine::Vector3(0.0f, 0.0f, 0.0f), time)
                     .SetEase(ease)
                     .SetLink(*this);
    if (onUpdate) tween.OnUpdate(std::move(onUpdate));
    tween.OnComplete([object, onComplete = std::move(onComplete)] {
        // The caller's callback runs while the object is still active; it is switched off only
        // afterwards.
        if (onComplete) onComplete();
        if (engine::SceneObject* o = object.Get()) o->SetActive(false);
    });
}

// Switches the object alone and redraws nothing. After a timed Hide the scale is still 0, so it
// takes Show, not this call, to make the button visible again.
void CardUpgradeButton::UpdateState(bool active) {
    Owner().SetActive(active);
}
