/*
 * Queues newly unlocked cards and skins and reveals them one at a time on the armory page. The
 * Register methods fill _unlockedCards and _unlockedSkins; RevealSequence then opens the page,
 * starts the first reveal and yields while cardUnlockAnimationInProcess is set.
 * ShowNextUnlockedCard takes one entry per call and clears that flag on the call that finds both
 * queues empty, which ends the wait. The popup methods at the end forward to the card popup when
 * its handle is alive.
 */
#include "game/armory/ArmoryManager.h"

#include "engine/routine/Task.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/screens/ArmoryCardPopup.h"
#include "game/armory/screens/ArmoryCardUnlockedView.h"
#include "game/armory/screens/ArmoryPageUI.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"

// Unlock reveal

void ArmoryManager::RegisterUnlockedCard(ArmoryCardController& card) {
    if (ArmoryPageUI* page = armoryPageUI.Get())
        if (UI_footerPageBtn* footer = page->armoryPageFooterBtn.Get())
            footer->ToggleNewNotificationIcon(true);
    _unlockedCards.emplace_back(&card);
    cardWasUnlocked = true;
}

void ArmoryManager::RegisterUnlockedSkin(ArmoryCardController& card, CardSkinConfig skin) {
    _unlockedSkins.emplace_back(engine::Handle<ArmoryCardController>(&card), std::move(skin));
    cardWasUnlocked = true;
}

void ArmoryManager::ResetRegisteredUnlockedCardsList() {
    _unlockedCards.clear();
}

engine::Task<void> ArmoryManager::ShowUnlockedCardsSequence() {
    return RevealSequence(Self(this));
}

// Takes the manager as a handle kept in the coroutine's frame, so the routine may outlive the
// manager: the handle is read again after each wait, and an empty one ends the routine.
engine::Task<void> ArmoryManager::RevealSequence(Self self) {
    ArmoryManager* manager = self.Get();
    if (manager == nullptr || (manager->_unlockedCards.empty() && manager->_unlockedSkins.empty())) co_return;
    manager->cardUnlockAnimationInProcess = true;
    if (UI_Menu* menu = UI_Menu::Instance()) menu->OpenPage(MenuPage::ArmoryPage, true);
    if (ArmoryPageUI* page = manager->armoryPageUI.Get()) {
        // Cards go before skins, as in ShowNextUnlockedCard, so the page scrolls to the first tile
        // revealed. Dead entries are pruned later, hence the null check.
        ArmoryCardController* first = !manager->_unlockedCards.empty()
                                          ? manager->_unlockedCards.front().Get()
                                          : manager->_unlockedSkins.front().first.Get();
        if (first != nullptr) page->ScrollToCard(*first);
    }
    manager->ShowNextUnlockedCard();
    for (;;) {
        manager = self.Get();
        if (manager == nullptr) co_return;
        if (!manager->cardUnlockAnimationInProcess) break;
        co_await engine::Yield();
    }
    manager->UnlockedCardsShowFinished();
}

// With two cards and one skin queued, the calls show card, card, skin, and the fourth clears the
// flag. One more call must therefore follow the last reveal, or RevealSequence keeps waiting.
void ArmoryManager::ShowNextUnlockedCard() {
    ArmoryCardUnlockedView* view = armoryCardUnlockedView.Get();
    // Cards whose tile is gone are skipped.
    while (!_unlockedCards.empty() && !_unlockedCards.front())
        _unlockedCards.erase(_unlockedCards.begin());
    while (!_unlockedSkins.empty() && !_unlockedSkins.front().first)
        _unlockedSkins.erase(_unlockedSkins.begin());
    if (!_unlockedCards.empty()) {
        ArmoryCardController* card = _unlockedCards.front().Get();
        if (view != nullptr) {
            view->Show(RevealFadeInSeconds);
            view->ShowCardUnlock(*card);
        }
        _unlockedCards.erase(_unlockedCards.begin());
    } else if (!_unlockedSkins.empty()) {
        // Copied out by value, because the erase below destroys the front pair while the view
        // still needs the skin.
        auto [card, skin] = _unlockedSkins.front();
        _unlockedSkins.erase(_unlockedSkins.begin());
        if (view != nullptr) {
            view->Show(RevealFadeInSeconds);
            view->ShowCardUnlock(*card.Get(), skin);
        }
    } else {
        cardUnlockAnimationInProcess = false;
    }
}

void ArmoryManager::UnlockedCardsShowFinished() {
    if (ArmoryCardUnlockedView* view = armoryCardUnlockedView.Get()) view->Hide(RevealFadeOutSeconds);
    _unlockedCards.clear();
}

// Card popup

void ArmoryManager::OpenCardPopup(ArmoryCardController& card) {
    if (ArmoryCardPopup* popup = armoryCardPopup.Get()) popup->OpenPopup(card);
}

void ArmoryManager::CloseCardPopup() {
    if (ArmoryCardPopup* popup = armoryCardPopup.Get()) popup->ClosePopup();
}

bool ArmoryManager::IsArmoryCardPopupOpen() const {
    const ArmoryCardPopup* popup = armoryCardPopup.Get();
    return popup != nullptr && popup->IsShown;
}

void ArmoryManager::UpdateCardPopupWeaponIcon() {
    if (ArmoryCardPopup* popup = armoryCardPopup.Get()) popup->SetIcon();
}
