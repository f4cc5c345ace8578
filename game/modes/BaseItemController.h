#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"

// One building of an attack battle's enemy base.
// FIXME: health, damage, the turret and rockets come with the attack battle.
class BaseItemController : public engine::Component {
public:
    // Non-lethal damage: the current health and the maximum health.
    engine::Signal<float, int> OnDamage;
    engine::Signal<> OnKill;
};
