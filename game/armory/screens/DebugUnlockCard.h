#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ArmoryCardPopup;

// Developer button on the card detail popup: force-unlocks the card shown, closes the popup and
// opens home again. Acts only in debug mode.
class DebugUnlockCard : public engine::Component {
public:
    engine::Handle<ArmoryCardPopup> _armoryCardPopup;

    void UnlockCard();
};
