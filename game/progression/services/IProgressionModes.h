#pragma once

#include "game/progression/ActorManager.h"

namespace engine {
class SceneObject;
}

// What the results screens need of the attack and duel modes, which sit above progression. The
// home layer registers its implementation in GameServices; the null one answers empty profiles,
// no kills and a revenge multiplier of 1, and fills no panel.
class IProgressionModes {
public:
    virtual ~IProgressionModes() = default;

    // The duel's player and chosen opponent.
    virtual ActorManager::ProfileData DuelPlayerProfile() const = 0;
    virtual ActorManager::ProfileData DuelOpponentProfile() const = 0;
    // The player's kills in the duel just played.
    virtual int DuelPlayerKills() const = 0;
    // The attack mode's reward factor of a revenge battle.
    virtual float RevengeBattlesRewardMultiplier() const = 0;
    // Shows the profile on the profile panel (a ProfileDataUIVisualiser) held by that object.
    virtual void ShowProfile(engine::SceneObject& panel, const ActorManager::ProfileData& profile) = 0;
};
