#pragma once

#include "engine/scene/Component.h"
#include "game/core/combat/IDamageDealer.h"
#include "game/weapons/core/WarriorRef.h"

// A guided rocket of the player's side (the missile system's rockets, the drones' rockets): an
// enemy unit it touches (tag "rocket") takes its damage, credits the kill to its owner and calls
// RocketReached.
class SelfGuidedDefenceRocket : public engine::Component, public Modules::Common::Scripts::IDamageDealer {
public:
    static constexpr const char* Tag = "rocket";

    float damage = 0.0f; // what an enemy unit takes on contact

    void SetDamage(float value) { damage = value; }
    float GetDamage() const { return damage; }

    // IDamageDealer
    Modules::Common::Scripts::IWarrior* WarriorBelonged() const override { return warriorBelonged.Get(); }
    void SetWarriorBelonged(Modules::Common::Scripts::IWarrior* warrior) {
        warriorBelonged = WarriorRef(warrior);
    }

    // The rocket reached its target or touched an enemy unit.
    virtual void RocketReached() {}

private:
    WarriorRef warriorBelonged;
};
