/*
 * Resolves a status effect's owner through its damage dealer, null without one.
 */
#include "game/weapons/effects/HitStatusEffect.h"

Modules::Common::Scripts::IWarrior* HitStatusEffect::WarriorBelonged() const {
    Modules::Common::Scripts::IDamageDealer* dealer = GetDamageDealer();
    return dealer != nullptr ? dealer->WarriorBelonged() : nullptr;
}
