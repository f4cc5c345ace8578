#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

// The HUD's fire button: the turret's weapons fire while it is held.
class BattleFireButton : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    bool IsHeld() const { return held; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    bool held = false;
};
