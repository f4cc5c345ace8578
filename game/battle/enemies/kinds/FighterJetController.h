#pragma once

#include <vector>

#include "engine/json/JsonFields.h"
#include "game/battle/enemies/kinds/EnemyKindController.h"

namespace engine {
class AudioSource;
}
class FreeFallingRigidbody;
class RotatingBladesContainer;

// A fighter jet (and a big plane): flies at `planeSpeed`, is heard as it passes the player, and
// at its death its fuselage falls; its parts break off at once (about half the time) or when the
// fuselage hits the ground or the water. Its orientation is the follower's.
class FighterJetController : public EnemyKindController {
public:
    static constexpr float BreakUpInTheAirChance = 0.5f;

    float planeSpeed = 40.0f;

    static constexpr auto Fields() {
        return engine::JsonFields<FighterJetController>(
            "FighterJetController", engine::Field("planeSpeed", &FighterJetController::planeSpeed));
    }

    engine::Handle<engine::AudioSource> planeFlySound;
    engine::Handle<FreeFallingRigidbody> mainFreeFallingRigidbody; // the fuselage
    std::vector<engine::Handle<FreeFallingRigidbody>> detachableRigidbodies;
    std::vector<engine::Handle<RotatingBladesContainer>> rotatingBladesContainers;

protected:
    void OnInitAircraft() override;
    void OnStartAircraft() override;
    void OnPlayerFlyByAreaEntered() override;
    void OnAircraftBulletDestroy(float speedAtDeath) override;
    bool OrientsOnMovement() const override { return false; } // the follower's orientation
};
