#pragma once

#include "engine/scene/Component.h"

struct CardSkinConfig;

// The skin state of the card controller on the same object.
// FIXME(stand-in): the skins feature replaces this with the real handler (default skin and
// video records, unlocking and equipping skins, their requirements and the reveal).
class WeaponSkinHandler : public engine::Component {
public:
    // The worn skin: the card's first skin, nullptr for a card without skins.
    const CardSkinConfig* GetCurrentSkinConfig() const;
    void SetDefaultSkin() {}
    void SetDefaultRVData() {}
    void CheckAllSkinsState() {}
};
