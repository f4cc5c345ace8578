/*
 * Shows one skin of a card as a tile and passes presses on to the card's skin handler. InitSkin
 * sets the tile up from the handler's answers; after that the handler drives it through
 * SelectSkin, DeSelectSkin and UnlockSkinItem. The tile changes only its own display and flags,
 * never the saved record.
 */
#include "game/armory/skins/WeaponSkinItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/skins/WeaponSkinHandler.h"

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

engine::Color Html(const char* text) {
    engine::Color colour = engine::Color::White();
    (void)engine::Color::TryParseHtml(text, colour);
    return colour;
}

} // namespace

void WeaponSkinItem::InitSkin(ArmoryCardController& cardOwner, const CardSkinConfig& config) {
    card = engine::Handle<ArmoryCardController>(&cardOwner);
    // The tile keeps its own copy, and the handler finds the tile by that copy's GUID.
    skin = config;
    SetIcon(skin.cardSkinTypeConfig.Icon);
    // Deselecting comes first because UpdateSkinStates can select the tile but never deselects it;
    // in the other order the worn skin would lose its frame.
    DeSelectSkin();
    UpdateSkinStates();
    if (WeaponSkinHandler* handler = cardOwner.weaponSkinHandler.Get();
        handler != nullptr && handler->IsNewUnlockedSkin(skin)) {
        ShowNewMessage();
        // The mark is used up by being shown, so the next build of the list hides it.
        handler->ClearNewUnlockedSkin(skin);
    } else {
        HideNewMessage();
    }
}

ArmoryCardController* WeaponSkinItem::Card() const {
    return card.Get();
}

void WeaponSkinItem::UpdateSkinStates() {
    ArmoryCardController* cardOwner = card.Get();
    WeaponSkinHandler* handler = cardOwner != nullptr ? cardOwner->weaponSkinHandler.Get() : nullptr;
    if (handler == nullptr) return;
    // The record can name a worn skin while the card itself is locked, since SetDefaultSkin does
    // not look at the card's lock; such a tile is not shown as equipped.
    isEquiped = handler->IsSkinEquipped(skin) && cardOwner->cardData().isUnlocked;
    isUnlocked = handler->IsSkinUnlocked(skin);
    SetActive(LockContainer, !isUnlocked);
    if (isEquiped) SelectSkin();
}

void WeaponSkinItem::OnClick() {
    HideNewMessage();
    if (ArmoryCardController* cardOwner = card.Get())
        if (WeaponSkinHandler* handler = cardOwner->weaponSkinHandler.Get()) handler->SkinClicked(skin);
}

void WeaponSkinItem::SelectSkin() {
    selected = true;
    SetActive(SelectContainer, true);
    if (engine::Image* frame = frameImage.Get()) frame->SetColor(Html(SelectedFrameColor));
}

void WeaponSkinItem::DeSelectSkin() {
    selected = false;
    SetActive(SelectContainer, false);
    if (engine::Image* frame = frameImage.Get()) frame->SetColor(Html(DeselectedFrameColor));
}

void WeaponSkinItem::UnlockSkinItem() {
    isUnlocked = true;
    SetActive(LockContainer, false);
}

void WeaponSkinItem::SetIcon(const std::string& sprite) {
    if (engine::Image* picture = image.Get()) picture->SetSprite(sprite);
}

void WeaponSkinItem::ShowNewMessage() {
    SetActive(newMessageContainer, true);
}

void WeaponSkinItem::HideNewMessage() {
    SetActive(newMessageContainer, false);
}
