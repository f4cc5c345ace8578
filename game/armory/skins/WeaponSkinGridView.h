#pragma once

#include "engine/scene/Component.h"

class ArmoryCardController;

// The skin list of the card popup.
// FIXME(stand-in): the skins feature replaces this with the real grid of skin tiles.
class WeaponSkinGridView : public engine::Component {
public:
    void InitSkins(ArmoryCardController& /*card*/) {}
    void DeleteSkins() {}
};
