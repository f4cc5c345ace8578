// The armory round's consumable-missile pack.

#include "app/ArmoryAutoplay.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/equipped/ConsumableMissilesCard.h"
#include "game/armory/equipped/MissilePurchasePopup.h"
#include "game/core/save/DataManager.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"

namespace {

// Looks through the whole subtree but only at active objects, and returns the first match. A
// hidden button therefore counts as absent, and the null result makes Tap fail under the caller's
// description.
const engine::Button* ChildButton(const engine::SceneObject* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    for (const engine::Button* button :
         root->GetComponentsInChildren<engine::Button>(engine::IncludeInactive::No))
        if (button->Owner().Name() == name) return button;
    return nullptr;
}

bool IsShown(const engine::SceneObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

} // namespace

// Both ways out of Try end here. The missile states follow only when the remote setting is on,
// missiles are equipped and the card exists; otherwise the round is done at once, without a
// failure.
void ArmoryAutoplay::FinishArmoryRound() {
    const ArmoryManager* manager = ArmoryManager::Instance();
    if (Brevanta::Armory::ArmoryRemoteSettings::config.consumableMissiles && manager != nullptr &&
        manager->isMissleEquipped() && ConsumableMissilesCard::Instance() != nullptr) {
        Next(State::MissilesOpenPage);
        return;
    }
    state = State::Done;
    print("autoplay: armory: done");
}

void ArmoryAutoplay::MissilesOpenPage() {
    UI_Menu* menu = UI_Menu::Instance();
    if (acted) {
        // Success is judged by the card being visible, not by the menu's active page, because the
        // card's buy button is what the next state needs.
        if (!IsShown(&ConsumableMissilesCard::Instance()->Owner())) {
            Fail("the battle page shows no consumable-missile card");
            return;
        }
        Next(State::MissilesOpenPopup);
        return;
    }
    // Set even when the battle page is already open, so the card's visibility is still checked
    // after the pause.
    acted = true;
    wait = SettleFrames;
    if (menu != nullptr && menu->currentActivePage == MenuPage::BattlePage) return;
    const engine::SceneObject* footer = menu != nullptr ? menu->footerContainer.Get() : nullptr;
    if (footer != nullptr)
        for (UI_footerPageBtn* tab :
             footer->GetComponentsInChildren<UI_footerPageBtn>(engine::IncludeInactive::No))
            if (tab->parentPage == MenuPage::BattlePage) {
                Tap(tab->GetComponent<engine::Button>(), "BattlePageTab");
                return;
            }
    Fail("no BattlePage tab");
}

void ArmoryAutoplay::MissilesOpenPopup() {
    MissilePurchasePopup* popup = MissilePurchasePopup::Instance();
    if (acted) {
        if (popup == nullptr || !IsShown(&popup->Owner())) {
            Fail("the missile purchase popup did not open");
            return;
        }
        Next(State::MissilesBuy);
        return;
    }
    const engine::Button* buy =
        ChildButton(&ConsumableMissilesCard::Instance()->Owner(), "ConsumableMissilesBuyButton");
    // Unlike in MissilesOpenPage, acted is set only after a tap that landed; a refused tap has
    // already ended the round.
    if (!Tap(buy, "the consumable-missile card's buy button")) return;
    acted = true;
    wait = SettleFrames;
}

void ArmoryAutoplay::MissilesBuy() {
    ArmoryManager& manager = *ArmoryManager::Instance();
    MissilePurchasePopup* popup = MissilePurchasePopup::Instance();
    DataManager* data = DataManager::Instance();
    // Read on both passes: the first compares it with the price, and the second, after the
    // purchase, prints it as the coins left.
    const int coins = data != nullptr ? data->GetCoinsAmount() : 0;
    if (acted) {
        print(engine::Str("autoplay: armory: bought ", manager.missilesBuyAmount, " missiles, stock ",
                          manager.MissilesAmount(), ", coins left ", coins));
        Next(State::MissilesClose);
        return;
    }
    const int cost = manager.GetCostForMissilePurchase();
    // Having exactly the price is enough: with 100 coins a pack at 100 is bought, while at 101 it
    // is skipped with a line and no failure. The popup is open either way, so both paths lead to
    // MissilesClose.
    if (coins < cost) {
        print(engine::Str("autoplay: armory: no missile pack (price ", cost, ", coins ", coins, ")"));
        Next(State::MissilesClose);
        return;
    }
    const int stock = manager.MissilesAmount();
    if (!Tap(ChildButton(&popup->Owner(), "MissileBuyButton"), "the popup's missile buy button")) return;
    // The stock must have grown by the whole pack by the time the tap returns: with 3 in stock and
    // a pack of 5 it has to read 8. It is compared with the stock read just before the tap, so
    // missiles already owned don't matter.
    if (manager.MissilesAmount() != stock + manager.missilesBuyAmount) {
        Fail("the missile purchase did not add the pack");
        return;
    }
    acted = true;
    wait = SettleFrames;
}

void ArmoryAutoplay::MissilesClose() {
    MissilePurchasePopup* popup = MissilePurchasePopup::Instance();
    if (acted) {
        if (popup != nullptr && IsShown(&popup->Owner())) {
            Fail("the missile purchase popup did not close");
            return;
        }
        state = State::Done;
        print("autoplay: armory: done");
        return;
    }
    // The popup is already gone, so there is nothing to tap. Setting acted without a pause lets
    // the next Step take the checking pass and finish the round.
    if (popup == nullptr || !IsShown(&popup->Owner())) {
        acted = true;
        return;
    }
    if (!Tap(ChildButton(&popup->Owner(), "MissilePopupCloseButton"), "the missile popup's close button"))
        return;
    // The round is not done yet: after the pause the checking pass must find the popup hidden
    // before it sets Done.
    acted = true;
    wait = SettleFrames;
}
