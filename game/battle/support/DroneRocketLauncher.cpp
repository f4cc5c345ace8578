/*
 * Turns a drone's attack request into pooled rockets. TryRocketLaunch checks the delay, lets the
 * derived kind fire through StartRocketLaunch and then announces the attack. The kinds reach
 * LaunchRocket directly or through SpreadLaunchRoutine, and it takes one rocket from the pool,
 * places it and starts its flight.
 */
#include "game/battle/support/DroneRocketLauncher.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/support/DroneRocketController.h"
#include "game/core/pools/Pooler.h"

void DroneRocketLauncher::Awake() {
    ReserveRoutines(2);
}

bool DroneRocketLauncher::TryRocketLaunch(engine::Transform& target) {
    const float now = engine::Time::TimeSinceStart();
    // The comparison is strict: with a delay of 1 and the last attack at 5.0, a try at 6.0 is
    // refused and one at 6.1 fires.
    if (now - previousLaunchTime <= delayBetweenLaunches) return false;
    previousLaunchTime = now;
    StartRocketLaunch(target);
    const AircraftController* unit = target.Owner().GetComponent<AircraftController>();
    // A target without an AircraftController is reported as a FighterJet.
    OnDroneAttack().Emit(unit != nullptr ? unit->enemyType : EnemyTypes::FighterJet, RocketsPerAttack());
    return true;
}

void DroneRocketLauncher::LaunchRocket(engine::Transform& target, float damage) {
    Pooler* pooler = Pooler::instance();
    DroneRocketController* rocket =
        pooler != nullptr ? pooler->GetInstance<DroneRocketController>(droneRocketPrefab) : nullptr;
    if (rocket == nullptr) {
        engine::Log::Error(engine::Str("DroneRocketLauncher ", Name(), ": ", droneRocketPrefab,
                                       " is not a drone rocket template"));
        return;
    }
    const engine::Transform* from = &GetTransform();
    if (!launchPositions.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(launchPositions.size()));
        if (const engine::Transform* position = launchPositions[static_cast<std::size_t>(index)].Get())
            from = position;
    }
    // Placed before StartRocket, because the flight takes its start direction from this rotation.
    // The launch position gives the place, the launcher itself the facing.
    rocket->GetTransform().SetPositionAndRotation(from->Position(), GetTransform().Rotation());
    rocket->StartRocket(target, damageUpgrade * damage);
}

engine::Routine DroneRocketLauncher::SpreadLaunchRoutine(engine::Handle<engine::Transform> target,
                                                         float damage) {
    // Sets how many rockets fly, not where each starts: LaunchRocket draws the position, so one
    // can repeat.
    const std::size_t count = launchPositions.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Checked before each rocket; a target lost during the waits ends the attack early.
        engine::Transform* aim = target.Get();
        if (aim == nullptr) co_return;
        LaunchRocket(*aim, damage);
        // No wait after the last rocket: four leave at about 0, 0.1, 0.2 and 0.3 s.
        if (i + 1 < count) co_await engine::WaitSeconds(SpreadSeconds);
    }
}
