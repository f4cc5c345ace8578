#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/weapons/core/WarriorRef.h"

namespace engine {
class Material;
class Transform;
} // namespace engine

class SelfGuidedRocketController;

namespace Modules::Common::Scripts {
class ITargetable;
}

// The missile card's launcher model. When it starts it picks the targets within 60 degrees of the
// turret's look direction, nearest angle first; with none it fires nothing and stays. Otherwise
// the missile system is told once (one missile used) and it fires one rocket per target, up to
// singleLaunchRocketsAmount, intervalPerRockets apart.
class SelfGuidedRocketLauncher : public engine::Component {
public:
    static constexpr float ViewAngle = 60.0f; // degrees, full 3D

    // Authored (the launcher model)
    std::string rocketPrefab;  // template of the rockets it fires
    std::string defaultRocket; // template of a packed rocket's inner rockets
    std::string trailMaterial; // material name given to every rocket's trail
    int singleLaunchRocketsAmount = 1;
    float intervalPerRockets = 0.0f;

    static constexpr auto Fields() {
        using L = SelfGuidedRocketLauncher;
        return engine::JsonFields<L>(
            "SelfGuidedRocketLauncher", engine::Field("rocketPrefab", &L::rocketPrefab),
            engine::Field("defaultRocket", &L::defaultRocket),
            engine::Field("trailMaterial", &L::trailMaterial),
            engine::Field("singleLaunchRocketsAmount", &L::singleLaunchRocketsAmount),
            engine::Field("intervalPerRockets", &L::intervalPerRockets));
    }

    void StartRocketLaunch();
    void StopRocketLaunch();
    SelfGuidedRocketController* LaunchRocket(const std::string& templateName, const engine::Transform& origin,
                                             engine::Transform* target);
    // A packed rocket's split: n rockets at every alive target, farthest first, then at random ones.
    void SpawnInsideRockets(SelfGuidedRocketController& parentRocket, int count);

    // Targets: the current wave's alive units, then the extra targets (enemy rockets).
    const std::vector<engine::Transform*>& GetAliveTargets();
    // Those within ViewAngle, smallest angle first.
    const std::vector<engine::Transform*>& GetViewportAvailableTargets();
    float GetViewAngleWithTarget(const engine::Transform& target) const;
    // Every alive target, farthest from the origin first.
    const std::vector<engine::Transform*>& GetTargetsOrderedByDistance(engine::Vector3 originPosition);

    // Whether the launch routine looked for its targets, and how many rockets it fired.
    bool HasLookedForTargets() const { return lookedForTargets; }
    int RocketsFired() const { return rocketsFired; }

protected:
    void Start() override;

private:
    engine::Routine LaunchRocketRoutine();

    engine::RoutineHandle _launchRocketRoutineC;
    std::shared_ptr<engine::Material> trailMaterialInstance;
    std::vector<Modules::Common::Scripts::ITargetable*> targetables; // valid for the current frame
    std::vector<engine::Transform*> targets;                         // valid for the current frame
    std::vector<engine::Handle<engine::Transform>> launchTargets;    // kept across the launch's waits
    bool lookedForTargets = false;
    int rocketsFired = 0;
};
