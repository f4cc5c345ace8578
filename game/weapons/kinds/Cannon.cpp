#include "game/weapons/kinds/Cannon.h"

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

bool Cannon::Contains(CannonMovementType type, CannonMovementType flag) {
    return type == flag || (static_cast<int>(type) & static_cast<int>(flag)) != 0;
}

bool Cannon::SpinsWhileFiring() const {
    return Contains(cannonMovementType, CannonMovementType::Rotating) && shootingType != ShootingType::burst;
}

void Cannon::InitWeapon(Modules::Common::Scripts::IWarrior* warrior) {
    ProjectileBasedWeapon::InitWeapon(warrior);
    StopRoutine(rotationRoutine);
    shootingEndSubscription = OnShootingEnd.Subscribe([this] { StopCannonShootingEffects(); });
}

void Cannon::StartShooting() {
    ProjectileBasedWeapon::StartShooting();
    if (!SpinsWhileFiring()) return;
    targetRotationSpeed = cannonRotationSpeed;
    StopRoutine(rotationRoutine);
    rotationRoutine = StartRoutine(SpinRoutine());
    ShowMuzzleFlashes();
}

void Cannon::OpenFire() {
    ProjectileBasedWeapon::OpenFire();
    if (Contains(cannonMovementType, CannonMovementType::RecoilBack)) {
        Recoil();
        ShowMuzzleFlashes();
    } else if (cannonMovementType == CannonMovementType::None) {
        ShowMuzzleFlashes();
    }
    if (cannonHasMuzzleLight) SetMuzzleLight(true);
}

void Cannon::AfterFireCall() {
    if (cannonHasMuzzleLight) SetMuzzleLight(false);
    if (Contains(cannonMovementType, CannonMovementType::RecoilBack) ||
        cannonMovementType == CannonMovementType::None)
        HideMuzzleFlashes();
}

void Cannon::StopCannonShootingEffects() {
    isShooting = false;
    if (cannonHasMuzzleLight) SetMuzzleLight(false);
    if (SpinsWhileFiring()) {
        targetRotationSpeed = 0.0f;
        HideMuzzleFlashes();
    }
}

void Cannon::SetMuzzleLight(bool on) {
    if (engine::Light* light = muzzleLight.Get()) light->SetEnabled(on);
}

// Every barrel from its rest position back by recoilForce and forward again, restarted by each shot.
void Cannon::Recoil() {
    for (auto& barrel : cannonTransforms)
        if (engine::Transform* t = barrel.Get()) t->SetLocalPosition(engine::Vector3::Zero());
    recoilElapsed = 0.0f;
}

void Cannon::Update() {
    if (recoilElapsed < 0.0f) return;
    recoilElapsed += engine::Time::DeltaTime();
    const float leg = std::min(recoilElapsed / RecoilLegDuration, 2.0f);
    const float back = leg <= 1.0f ? leg : 2.0f - leg;
    for (auto& barrel : cannonTransforms)
        if (engine::Transform* t = barrel.Get()) {
            engine::Vector3 p = t->LocalPosition();
            p.z = -recoilForce * back;
            t->SetLocalPosition(p);
        }
    if (leg >= 2.0f) recoilElapsed = -1.0f;
}

engine::Routine Cannon::SpinRoutine() {
    currentRotationSpeed = targetRotationSpeed;
    for (;;) {
        co_await engine::EndOfFrame();
        const float dt = engine::Time::DeltaTime();
        currentRotationSpeed +=
            (targetRotationSpeed - currentRotationSpeed) * std::clamp(dt * cannonRotationInertia, 0.0f, 1.0f);
        const float degrees = currentRotationSpeed * dt;
        for (auto& barrel : cannonTransforms)
            if (engine::Transform* t = barrel.Get())
                t->SetLocalRotation(t->LocalRotation() *
                                    engine::Quaternion::AngleAxis(degrees, engine::Vector3::Forward()));
    }
}
