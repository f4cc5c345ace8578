#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "game/core/GameTypes.h"
#include "game/core/combat/IDamageable.h"
#include "game/core/combat/ITargetable.h"

// An enemy unit (the battle's AircraftController) as the hits of the weapons see it: damage
// through IDamageable::DoDamage, its position through ITargetable::Mono, and the few operations
// a hit needs. The battle's unit component implements it; the weapons find it on a collider's
// object or its parents (GetComponentInParent<IEnemyUnit>()).
class IEnemyUnit : public Modules::Common::Scripts::IDamageable,
                   public Modules::Common::Scripts::ITargetable {
public:
    // Attaches a pooled copy of the hit effect template at the position, unless the unit
    // already holds as many as it can (AddHitVisualEffect).
    virtual void AddHitVisualEffect(std::string_view hitEffectTemplate, engine::Vector3 position) = 0;
    // Calls the handler once the unit is destroyed (its OnAircraftDestroyed event), for as long
    // as the subscription is kept.
    [[nodiscard]] virtual engine::Subscription SubscribeAircraftDestroyed(std::function<void()> handler) = 0;
    // The unit's falling wreck, when it has one that can be cut and has not exploded on the
    // terrain yet, is told of a hard collision with cutting at its own position
    // (FreeFallingRigidbody.ExternallyBroadcastAboutHardCollision), so it falls apart.
    virtual void ExternallyBroadcastAboutHardCollision(float force, float radius, float torque) = 0;
    // The unit's kind (a self-guided rocket aims higher at a warship).
    virtual EnemyTypes GetEnemyType() const { return EnemyTypes::FighterJet; }
};
