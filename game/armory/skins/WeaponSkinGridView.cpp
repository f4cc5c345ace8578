/*
 * Rebuilds a card's skin list: the old tiles are destroyed, one tile is made and initialised per
 * configured skin, and the finished handles go to the card's skin handler, which later finds a
 * tile by its skin's GUID.
 */
#include "game/armory/skins/WeaponSkinGridView.h"

#include "engine/core/Str.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/skins/WeaponSkinHandler.h"
#include "game/armory/skins/WeaponSkinItem.h"
#include "game/core/base/GameExceptions.h"

void WeaponSkinGridView::InitSkins(ArmoryCardController& card) {
    DeleteSkins();
    engine::RectTransform* parent = content.Get();
    if (card.cardConfig == nullptr) return;
    engine::SceneManager& scenes = engine::SceneManager::Current();
    for (const CardSkinConfig& skin : card.cardConfig->cardSkinConfigs) {
        // Without a content rectangle the tiles go under this component's own object.
        engine::SceneObject& tile =
            scenes.Instantiate(skinItemTemplate, parent != nullptr ? &parent->Owner() : &Owner());
        WeaponSkinItem* item = tile.GetComponent<WeaponSkinItem>();
        if (item == nullptr) {
            // This tile is not in items yet, so DeleteSkins could not remove it later; it has to
            // go before the throw.
            tile.Destroy();
            throw InspectorInitializationException(
                engine::Str("WeaponSkinGridView: template ", skinItemTemplate, " has no WeaponSkinItem"));
        }
        item->InitSkin(card, skin);
        items.emplace_back(item);
    }
    if (WeaponSkinHandler* handler = card.weaponSkinHandler.Get()) handler->SetWeaponSkinItems(items);
}

void WeaponSkinGridView::DeleteSkins() {
    for (const auto& handle : items)
        if (WeaponSkinItem* item = handle.Get()) item->Owner().Destroy();
    items.clear();
}
