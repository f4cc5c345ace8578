#pragma once

#include "engine/scene/Component.h"
#include "game/core/combat/IDamageDealer.h"
#include "game/weapons/core/WarriorRef.h"

// A homing rocket of the player's side (tag "rocket"): an enemy unit it touches takes its damage
// with the rocket as the dealer, so the rocket's owner is credited with the kill (none for an
// owner-less rocket), and then tells it that it reached its target.
class SelfGuidedDefenceRocket : public engine::Component, public Modules::Common::Scripts::IDamageDealer {
public:
    static constexpr const char* Tag = "rocket";

    void SetDamage(float value) { damage = value; }
    float GetDamage() const { return damage; }

    Modules::Common::Scripts::IWarrior* WarriorBelonged() const override { return warriorBelonged.Get(); }
    void SetWarriorBelonged(Modules::Common::Scripts::IWarrior* warrior) {
        warriorBelonged = WarriorRef(warrior);
    }

    // The rocket touched an enemy unit, or its flight ended; nothing in the base.
    virtual void RocketReached() {}

protected:
    float damage = 0.0f;

private:
    WarriorRef warriorBelonged;
};
