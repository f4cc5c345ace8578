/*
 * Turns one hit into up to two marks on the unit: a visual added at this effect's position, and a
 * pooled status effect that is placed there and infects the unit.
 */
#include "game/weapons/effects/HitOrdinaryEffect.h"

#include "engine/scene/Transform.h"
#include "game/core/pools/Pooler.h"
#include "game/weapons/effects/HitStatusEffect.h"

void HitOrdinaryEffect::ProcessInfectedTarget() {
    IEnemyUnit* unit = InfectedTarget();
    if (unit == nullptr) return;
    const engine::Vector3 position = GetTransform().Position();
    if (LeavesHitEffectOnInfected) unit->AddHitVisualEffect(hitEffectOnInfectedRef, position);
    if (!LeavesStatusEffectOnInfected) return;
    Pooler* pooler = Pooler::instance();
    if (pooler == nullptr) return;
    auto* status = pooler->GetInstance<HitStatusEffect>(statusEffect);
    if (status == nullptr) return;
    status->WeaklySetDamageDealer(GetDamageDealer());
    status->GetTransform().SetPositionAndRotation(position, GetTransform().Rotation());
    // Last, so the dealer and pose are already set when the unit is infected.
    status->InfectAircraftController(unit);
}
