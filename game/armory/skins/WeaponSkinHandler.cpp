#include "game/armory/skins/WeaponSkinHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/armory/cards/ArmoryCardController.h"

const CardSkinConfig* WeaponSkinHandler::GetCurrentSkinConfig() const {
    const ArmoryCardController* card = Owner().GetComponent<ArmoryCardController>();
    if (card == nullptr || card->cardConfig == nullptr || card->cardConfig->cardSkinConfigs.empty())
        return nullptr;
    return &card->cardConfig->cardSkinConfigs.front();
}
