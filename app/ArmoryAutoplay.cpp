/*
 * Works through the home scene's armory by tapping its buttons, one small action per Step call,
 * and records what did not respond. A state's handler mostly runs twice: the first pass taps and
 * sets acted, and the second, once wait has run down, checks the outcome and moves on through
 * Next. The card being worked on travels between states in target, so the popup states can confirm
 * that the popup shows that same card. Problems go through Fail, which ends the round at once,
 * while having nothing to upgrade, buy or try just leads to the next state. ContinueReveal stands
 * apart from these states.
 */
#include "app/ArmoryAutoplay.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/cards/CardUpgradeButton.h"
#include "game/armory/screens/ArmoryCardPopup.h"
#include "game/armory/screens/ArmoryCardUnlockedView.h"
#include "game/core/save/DataManager.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"
#include "game/records/GameData.h"

namespace {

// Separates "not on offer" from "broken": callers that get false skip the button or print why,
// whereas passing the same button to Tap could end the round as a failure.
bool TakesTap(const engine::Button* button) {
    return button != nullptr && button->Owner().ActiveInHierarchy() && button->IsInteractable();
}

ArmoryCardPopup* Popup() {
    ArmoryManager* manager = ArmoryManager::Instance();
    return manager != nullptr ? manager->armoryCardPopup.Get() : nullptr;
}

// An empty handle comes out as null, which Tap turns into a failure and TakesTap into false, so
// callers need no check of their own.
const engine::Button* ButtonOf(const engine::Handle<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

} // namespace

ArmoryAutoplay::ArmoryAutoplay(engine::Input& playerInput, Print printer)
    : input(playerInput), print(std::move(printer)) {}

void ArmoryAutoplay::Step() {
    // A wait of 30 swallows 30 calls, so the handler runs on the 31st. The pause is counted in
    // Step calls, not in time.
    if (wait > 0) {
        --wait;
        return;
    }
    // Runs ahead of the state handlers on purpose: several of them dereference
    // ArmoryManager::Instance() without a check and rely on this one.
    if (ArmoryManager::Instance() == nullptr || !ArmoryManager::Instance()->IsInitialized()) {
        Fail("no armory in the home scene");
        return;
    }
    switch (state) {
    case State::OpenPage:
        OpenPage();
        return;
    case State::OpenGunPopup:
        OpenGunPopup();
        return;
    case State::Upgrade:
        Upgrade();
        return;
    case State::ClosePopup:
        ClosePopup();
        return;
    case State::EquipAnother:
        EquipAnother();
        return;
    case State::TapEquip:
        TapEquip();
        return;
    case State::EquipSupport:
        EquipSupport();
        return;
    case State::TapSupportEquip:
        TapSupportEquip();
        return;
    case State::Try:
        Try();
        return;
    case State::MissilesOpenPage:
        MissilesOpenPage();
        return;
    case State::MissilesOpenPopup:
        MissilesOpenPopup();
        return;
    case State::MissilesBuy:
        MissilesBuy();
        return;
    case State::MissilesClose:
        MissilesClose();
        return;
    case State::Done:
        return;
    }
}

// Clearing acted makes the new state begin with its tapping pass. Don't call this after a failed
// Tap: it would overwrite Done and the round would carry on past the failure.
void ArmoryAutoplay::Next(State next) {
    state = next;
    acted = false;
    wait = SettleFrames;
}

// Ends the round by setting Done but doesn't unwind the caller, so a handler has to return by
// itself afterwards. The values of wait and acted no longer matter then, because Done does
// nothing.
void ArmoryAutoplay::Fail(const std::string& what) {
    failures.push_back(what);
    print("autoplay: armory: " + what);
    state = State::Done;
}

// A null button takes the same path as a refused tap, so lookups can hand over their result
// unchecked. When this returns false, the failure is recorded and the state is already Done.
bool ArmoryAutoplay::Tap(const engine::Button* button, const std::string& what) {
    if (button != nullptr && input.ClickWidget(*button)) return true;
    Fail(what + " did not take the tap");
    return false;
}

// The stored level counts from zero, so a stored 2 is printed as "level 3". Coins are read at the
// time of the call, which is why it is called after the spending tap; without a DataManager they
// print as 0.
void ArmoryAutoplay::Report(const std::string& action, const ArmoryCardController& card) {
    DataManager* data = DataManager::Instance();
    const int coins = data != nullptr ? data->GetCoinsAmount() : 0;
    print(engine::Str("autoplay: armory: ", action, " ", card.CardId(), " level ",
                      card.cardData().currentUpgradeLevel + 1, ", coins left ", coins));
}

void ArmoryAutoplay::OpenPage() {
    UI_Menu* menu = UI_Menu::Instance();
    if (acted) {
        if (menu == nullptr || menu->currentActivePage != MenuPage::ArmoryPage) {
            Fail("ArmoryPage did not open");
            return;
        }
        print("autoplay: armory: ArmoryPage is open");
        Next(State::OpenGunPopup);
        return;
    }
    // Set before looking for the tab, so that a page which is already open goes through the same
    // check after the pause as one that was just tapped open.
    acted = true;
    wait = SettleFrames;
    if (menu != nullptr && menu->currentActivePage == MenuPage::ArmoryPage) return;
    const engine::SceneObject* footer = menu != nullptr ? menu->footerContainer.Get() : nullptr;
    if (footer != nullptr)
        for (UI_footerPageBtn* tab :
             footer->GetComponentsInChildren<UI_footerPageBtn>(engine::IncludeInactive::No))
            if (tab->parentPage == MenuPage::ArmoryPage) {
                // The result can be ignored: on success the pause and the check follow, and on
                // failure Tap has already set Done.
                Tap(tab->GetComponent<engine::Button>(), "ArmoryPageTab");
                return;
            }
    Fail("no ArmoryPage tab");
}

void ArmoryAutoplay::OpenGunPopup() {
    ArmoryManager& manager = *ArmoryManager::Instance();
    if (acted) {
        const ArmoryCardPopup* popup = Popup();
        // Comparing with target catches a popup that opened for a different card, not just one
        // that stayed shut.
        if (!manager.IsArmoryCardPopupOpen() || popup->ShownCard() != target.Get()) {
            Fail("the gun's popup did not open");
            return;
        }
        print("autoplay: armory: opened the popup of " + target->CardId());
        Next(State::Upgrade);
        return;
    }
    ArmoryCardController* gun = manager.GetEquippedSystemCard();
    if (gun == nullptr) {
        Fail("no gun is equipped");
        return;
    }
    target = engine::Handle<ArmoryCardController>(gun);
    acted = true;
    // One call is skipped here instead of SettleFrames, because this state only needs to see the
    // popup registered as open. The move to Upgrade then adds the full pause before anything in
    // the popup is tapped.
    wait = 1;
    Tap(gun->GetComponent<engine::Button>(), "Card_" + gun->CardId());
}

void ArmoryAutoplay::Upgrade() {
    ArmoryCardPopup* popup = Popup();
    ArmoryCardController* gun = target.Get();
    CardUpgradeButton* area = popup != nullptr ? popup->cardUpgradeButton.Get() : nullptr;
    // Popup, card and button area are fetched again on both passes, since any of them may have
    // gone during the pause.
    if (gun == nullptr || area == nullptr) {
        Fail("the gun's popup is gone");
        return;
    }
    if (acted) {
        Report("upgraded", *gun);
        Next(State::ClosePopup);
        return;
    }
    const int levelBefore = gun->cardData().currentUpgradeLevel;
    // The area must show its Upgrade version and the coin button must be tappable. Anything else
    // is an ordinary outcome: the line names the version, price and coins, and the round goes on
    // to close the popup.
    if (area->ShownVersion() != CardUpgradeButton::Version::Upgrade ||
        !TakesTap(area->coinUpgradeButton.Get())) {
        DataManager* data = DataManager::Instance();
        print(engine::Str("autoplay: armory: no upgrade of ", gun->CardId(), " level ", levelBefore + 1, " (",
                          CardUpgradeButton::VersionName(area->ShownVersion()), ", price ",
                          gun->GetCurrentUpgradeCost(), ", coins ",
                          data != nullptr ? data->GetCoinsAmount() : 0, ")"));
        Next(State::ClosePopup);
        return;
    }
    if (!Tap(area->coinUpgradeButton.Get(), "the popup's upgrade button")) return;
    // The level has to be up by the time the tap returns, and by exactly one: from a stored 2 it
    // must now read 3, which the next pass reports as level 4.
    if (gun->cardData().currentUpgradeLevel != levelBefore + 1) {
        Fail("the upgrade did not raise " + gun->CardId());
        return;
    }
    acted = true;
    wait = SettleFrames;
}

void ArmoryAutoplay::ClosePopup() {
    ArmoryManager& manager = *ArmoryManager::Instance();
    if (acted) {
        if (manager.IsArmoryCardPopupOpen()) {
            Fail("the popup did not close");
            return;
        }
        Next(State::EquipAnother);
        return;
    }
    acted = true;
    wait = SettleFrames;
    const ArmoryCardPopup* popup = Popup();
    // Stays null when there is no popup or no child of that name, and Tap then reports it. Only
    // the direct children of popupContainer are looked at.
    const engine::SceneObject* close = nullptr;
    if (popup != nullptr)
        for (const engine::Transform* child : popup->popupContainer->Children())
            if (child->Owner().Name() == "PopupCloseButton") close = &child->Owner();
    Tap(close != nullptr ? close->GetComponent<engine::Button>() : nullptr, "the popup's close button");
}

void ArmoryAutoplay::EquipAnother() {
    ArmoryManager& manager = *ArmoryManager::Instance();
    // This checking pass is reached in two ways: after a purchase from the tile below, or from
    // TapEquipIn, which sets acted itself before handing back.
    if (acted) {
        ArmoryCardController* card = target.Get();
        if (card == nullptr || !card->cardData().isEquipped) {
            Fail("the other card did not get equipped");
            return;
        }
        Report("equipped", *card);
        Next(State::EquipSupport);
        return;
    }
    // Another unlocked card of a shown group: one on offer is bought from its tile (buying equips
    // it), an owned one is equipped from its popup.
    for (const auto& handle : manager.GetAllCards()) {
        ArmoryCardController* other = handle.Get();
        // The record is read only after the card reports itself initialized, and cards not on
        // screen are passed over because they could not be tapped.
        if (other == nullptr || !other->IsInitialized() || !other->Owner().ActiveInHierarchy()) continue;
        const CardData& record = other->cardData();
        if (!record.isUnlocked || record.isEquipped) continue;
        target = engine::Handle<ArmoryCardController>(other);
        if (record.isPurchased) {
            // The return is essential: Next would replace the Done that the failed tap has just
            // set.
            if (!Tap(other->GetComponent<engine::Button>(), "Card_" + other->CardId())) return;
            Next(State::TapEquip);
            return;
        }
        const CardUpgradeButton* area = other->cardUpgradeButton.Get();
        // A card that can't be bought now is no failure. The search goes on, and target is
        // overwritten by the next candidate or cleared after the loop.
        if (area == nullptr || !TakesTap(area->purchaseButton.Get())) continue;
        if (!Tap(area->purchaseButton.Get(), "the buy button of " + other->CardId())) return;
        Report("purchased", *other);
        acted = true;
        wait = SettleFrames;
        return;
    }
    target = {};
    print("autoplay: armory: no other unlocked card to equip");
    Next(State::EquipSupport);
}

void ArmoryAutoplay::TapEquip() {
    TapEquipIn(State::EquipAnother, "the other card's popup did not open");
}

// Taps the equip button of the target card's open popup; once it closed, goes back to `verify`,
// which checks the equip.
void ArmoryAutoplay::TapEquipIn(State verify, const char* notOpen) {
    ArmoryManager& manager = *ArmoryManager::Instance();
    ArmoryCardPopup* popup = Popup();
    // The second pass only confirms that the popup is gone; whether the card really got equipped
    // is left to the `verify` state.
    if (acted) {
        if (manager.IsArmoryCardPopupOpen()) {
            Fail("the popup did not close");
            return;
        }
        // Assigned directly instead of through Next, which would clear acted and send `verify`
        // into its tapping pass, where it would pick another card instead of checking this one.
        state = verify;
        acted = true; // verify the equip
        return;
    }
    if (popup == nullptr || !manager.IsArmoryCardPopupOpen() || popup->ShownCard() != target.Get()) {
        Fail(notOpen);
        return;
    }
    if (!Tap(ButtonOf(popup->equipButton), "the popup's equip button")) return;
    // Closes the popup through the manager, without a tap; the next pass confirms that it closed.
    manager.CloseCardPopup();
    acted = true;
    wait = SettleFrames;
}

void ArmoryAutoplay::Try() {
    ArmoryManager& manager = *ArmoryManager::Instance();
    ArmoryCardController* card = target.Get();
    if (acted) {
        if (card == nullptr || !manager.IsCardTemporaryEquipped(*card)) {
            Fail("the free trial did not start");
            return;
        }
        Report("trial of", *card);
        FinishArmoryRound();
        return;
    }
    // A trial is looked for only when try mode is on and no card is on trial already. With no
    // tappable offer the round simply moves on, without a failure.
    if (Brevanta::Armory::ArmoryRemoteSettings::config.rvTryModeAvailable &&
        !manager.CheckIfAnyTemporaryEquippedCard())
        for (const auto& handle : manager.GetAllCards()) {
            ArmoryCardController* other = handle.Get();
            const CardUpgradeButton* area = other != nullptr ? other->cardUpgradeButton.Get() : nullptr;
            if (area == nullptr || !other->Owner().ActiveInHierarchy() || !area->rvTryContainer ||
                !area->rvTryContainer->ActiveInHierarchy())
                continue;
            const engine::Button* tryButton = area->rvTryContainer->GetComponentInChildren<engine::Button>();
            if (!TakesTap(tryButton)) continue;
            target = engine::Handle<ArmoryCardController>(other);
            if (!Tap(tryButton, "the try button of " + other->CardId())) return;
            acted = true;
            wait = SettleFrames;
            return;
        }
    FinishArmoryRound();
}

// Uses neither state nor wait, so it can be called on each frame and after the round is done. It
// returns early until the view is on screen with a tappable button and a card it hasn't handled.
void ArmoryAutoplay::ContinueReveal() {
    ArmoryCardUnlockedView* view = ArmoryCardUnlockedView::Instance();
    if (view == nullptr || !view->Owner().ActiveInHierarchy()) return;
    const engine::Button* button = ButtonOf(view->closeButton);
    if (!TakesTap(button)) return;
    ArmoryCardController* copy = view->ShownCopy();
    // Once per card: the button stays on screen while the view fades out after the last one.
    if (copy == nullptr || revealContinued.Get() == copy) return;
    // The id is copied before the tap because the tap may change which card the view shows, and
    // the printed line must name the one that was continued.
    const std::string revealed = copy->CardId();
    revealContinued = engine::Handle<ArmoryCardController>(copy);
    if (input.ClickWidget(*button))
        print(engine::Str("autoplay: armory: ", revealed, view->IsSkinUnlockedView() ? "'s skin" : "",
                          " revealed"));
}

namespace {

// The first unlocked card of a kind that the armory shows.
ArmoryCardController* UnlockedCardOfKind(ArmoryManager& manager, CardConfig::CardType kind) {
    for (const auto& handle : manager.GetAllCards()) {
        ArmoryCardController* card = handle.Get();
        // Initialization is checked first because cardConfig and the record are read right after
        // it.
        if (card == nullptr || !card->IsInitialized() || !card->Owner().ActiveInHierarchy()) continue;
        if (card->cardConfig->cardType == kind && card->cardData().isUnlocked) return card;
    }
    return nullptr;
}

} // namespace

// Deals with one card per trip and then re-enters itself, reading the equipped flags afresh. With
// both kinds switched on and neither equipped, the first trip equips a drone, the second a helper,
// and the third finds nothing left and goes on to Try.
void ArmoryAutoplay::EquipSupport() {
    ArmoryManager& manager = *ArmoryManager::Instance();
    if (acted) {
        ArmoryCardController* card = target.Get();
        if (card == nullptr || !card->cardData().isEquipped) {
            Fail("the support card did not get equipped");
            return;
        }
        Report("equipped", *card);
        target = {};
        Next(State::EquipSupport);
        return;
    }
    const auto& remote = Brevanta::Armory::ArmoryRemoteSettings::config;
    const struct {
        bool on;
        bool equipped;
        CardConfig::CardType kind;
    } kinds[] = {{remote.dronesAvailable, manager.isDroneEquipped(), CardConfig::CardType::drone},
                 {remote.helpersAvailable, manager.isHelperEquipped(), CardConfig::CardType::helper}};
    for (const auto& kind : kinds) {
        if (!kind.on || kind.equipped) continue;
        ArmoryCardController* card = UnlockedCardOfKind(manager, kind.kind);
        if (card == nullptr) continue;
        target = engine::Handle<ArmoryCardController>(card);
        if (card->cardData().isPurchased) {
            if (!Tap(card->GetComponent<engine::Button>(), "Card_" + card->CardId())) return;
            Next(State::TapSupportEquip);
            return;
        }
        const CardUpgradeButton* area = card->cardUpgradeButton.Get();
        // A card that isn't owned and can't be bought now leaves its kind unequipped, and the loop
        // goes on to the next kind. This also keeps the state from re-entering itself without end.
        if (area == nullptr || !TakesTap(area->purchaseButton.Get())) continue;
        if (!Tap(area->purchaseButton.Get(), "the buy button of " + card->CardId())) return;
        Report("purchased", *card);
        acted = true;
        wait = SettleFrames;
        return;
    }
    target = {};
    Next(State::Try);
}

void ArmoryAutoplay::TapSupportEquip() {
    TapEquipIn(State::EquipSupport, "the support card's popup did not open");
}
