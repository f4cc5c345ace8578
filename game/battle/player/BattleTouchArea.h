/*
 * Receives the pointer events of a screen area and hands them to the turret's aiming, holding no
 * touch state of its own.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

class BattleGunSystemMovement;

// The battle's touch area: pointer presses and drags on it aim the turret.
class BattleTouchArea : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // Has to be set before touches have an effect; an empty handle makes each handler do nothing.
    engine::Handle<BattleGunSystemMovement> movement;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Handled like any later drag event, so the first movement already turns the gun.
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
