#pragma once

#include <vector>

#include "game/weapons/kinds/ProjectileBasedWeapon.h"

namespace engine {
class Light;
}

// Barrel motion of a cannon, as flags: a type contains a flag when it equals it or shares a bit.
enum class CannonMovementType { None = 0, Rotating = 2, RecoilBack = 4, All = 6 };

// A projectile weapon whose barrels spin while it fires and/or recoil on each shot, with muzzle
// flashes and an optional muzzle light.
class Cannon : public ProjectileBasedWeapon {
public:
    // Authored
    std::vector<engine::Handle<engine::Transform>> cannonTransforms; // barrels
    CannonMovementType cannonMovementType = CannonMovementType::None;
    float cannonRotationSpeed = 0.0f; // degrees per second
    float cannonRotationInertia = 1.0f;
    float recoilForce = 0.0f; // distance
    bool cannonHasMuzzleLight = false;
    engine::Handle<engine::Light> muzzleLight;

    static constexpr auto Fields() {
        return engine::JsonFields<Cannon>(
            "Cannon", engine::Field("cannonMovementType", &Cannon::cannonMovementType),
            engine::Field("cannonRotationSpeed", &Cannon::cannonRotationSpeed),
            engine::Field("cannonRotationInertia", &Cannon::cannonRotationInertia),
            engine::Field("recoilForce", &Cannon::recoilForce),
            engine::Field("cannonHasMuzzleLight", &Cannon::cannonHasMuzzleLight));
    }

    void InitWeapon(Modules::Common::Scripts::IWarrior* warriorBelonged) override;
    void StartShooting() override;
    // The spin target drops to 0 (the barrels slow down by their inertia).
    void NullifyCannonRotationSpeed() { targetRotationSpeed = 0.0f; }

    float TargetRotationSpeed() const { return targetRotationSpeed; }
    float CurrentRotationSpeed() const { return currentRotationSpeed; }
    static bool Contains(CannonMovementType type, CannonMovementType flag);
    static constexpr float RecoilLegDuration = 0.1f; // seconds back, and as long forward again

protected:
    void OpenFire() override;
    void AfterFireCall() override;
    void Update() override;

private:
    void StopCannonShootingEffects();
    void Recoil();
    void SetMuzzleLight(bool on);
    bool SpinsWhileFiring() const;
    engine::Routine SpinRoutine();

    float targetRotationSpeed = 0.0f;
    float currentRotationSpeed = 0.0f;
    engine::RoutineHandle rotationRoutine;
    engine::Subscription shootingEndSubscription;
    float recoilElapsed = -1.0f; // seconds into the running recoil; below 0 when none runs
};
