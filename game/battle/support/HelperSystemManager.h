#pragma once

#include <string>

#include "engine/events/Signal.h"
#include "game/core/GameTypes.h"
#include "game/core/base/MonoManager.h"

namespace Modules::Common::Scripts {
class IDamageDealer;
}

class AircraftController;
class HelperSystemMovement;
class WeaponXYRotationWrapper;

// The helper turret beside the player's: with helpers switched on remotely and a helper card
// equipped, the battle's set-up places it at the environment's helper position with a copy of
// the card's model, whose weapons fire at the card's rate with no owner (the helper is no gun
// owner: its kills raise no owner's kill event and count for the player), and starts its aim.
class HelperSystemManager : public MonoManager<HelperSystemManager> {
public:
    // Scene references
    engine::Handle<HelperSystemMovement> helperSystemMovement;

    // Helpers on remotely and a helper card equipped.
    static bool AreHelpersAvailable();
    // Every kill made by a helper turret's weapons: the unit's kind.
    static engine::Signal<EnemyTypes>& OnHelperKill() {
        static engine::Signal<EnemyTypes> signal;
        return signal;
    }

    // Sets the helper up from the equipped helper card; nothing unless AreHelpersAvailable.
    void Initialize();
    // Sets the helper up from a card model and its fire rate (shots per second). A model that is
    // no template, or whose root is no WeaponXYRotationWrapper, is an InspectorInitializationException;
    // a weapon whose set-up throws is logged and the others are still set up.
    void InitializeWith(const std::string& cardModel, float shotsPerSecond);
    WeaponXYRotationWrapper* HelperSystemWrapper() const;

private:
    void AircraftKilled(AircraftController& unit, Modules::Common::Scripts::IDamageDealer* dealer);

    engine::Handle<WeaponXYRotationWrapper> _helperSystemWrapper;
    engine::Subscription kills;
};
