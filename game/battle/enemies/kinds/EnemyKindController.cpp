/*
 * Connects a kind controller to the events of its unit and gives the kinds shared helpers for
 * speed, facing and removal. Awake turns each unit event into a call of a virtual method, which a
 * kind overrides where it has something to do. An override of Awake has to call this one, or the
 * kind hears nothing.
 */
#include "game/battle/enemies/kinds/EnemyKindController.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemies/crash/FreeFallingRigidbody.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/combat/IReceiverOnDestroy.h"

void EnemyKindController::Awake() {
    AircraftController* unit = aircraftController.Get();
    if (unit == nullptr) return;
    const engine::Handle<EnemyKindController> self(this);
    subscriptions += unit->OnInitAircraft.Subscribe([self] {
        if (EnemyKindController* kind = self.Get()) kind->OnInitAircraft();
    });
    subscriptions += unit->OnStartAircraft.Subscribe([self] {
        if (EnemyKindController* kind = self.Get()) kind->OnStartAircraft();
    });
    // Every frame: only kinds that turn their unit listen, and without a handle lookup (the
    // subscription goes with this component, so the component outlives every call).
    if (OrientsOnMovement())
        subscriptions += unit->OnMovementUpdate.Subscribe(
            [this](const engine::SplineSample& sample) { OnMovementUpdate(sample); });
    subscriptions += unit->OnPlayerFlyByAreaEntered.Subscribe([self] {
        if (EnemyKindController* kind = self.Get()) kind->OnPlayerFlyByAreaEntered();
    });
    subscriptions += unit->OnAircraftBulletDestroy.Subscribe([self](float speed) {
        if (EnemyKindController* kind = self.Get()) kind->OnAircraftBulletDestroy(speed);
    });
}

void EnemyKindController::SetSplineFollowSpeed(float speed) const {
    if (AircraftController* unit = aircraftController.Get()) unit->SetSplineFollowSpeed(speed);
}

void EnemyKindController::Face(engine::Vector3 direction, engine::Vector3 up) const {
    // A zero direction has no rotation to look along, so the unit keeps the one it has.
    if (direction.SqrMagnitude() == 0.0f) return;
    engine::Transform& transform = GetTransform();
    // A quaternion and its negative are the same rotation, hence the absolute value below. The
    // limit equals a turn of about 0.11 degrees; smaller turns add up against the unchanged
    // rotation until they pass it.
    const engine::Quaternion rotation = engine::Quaternion::LookRotation(direction, up);
    // The follower often placed it so already: an unchanged rotation need not touch the unit's
    // whole hierarchy again.
    if (std::fabs(engine::Quaternion::Dot(transform.Rotation(), rotation)) >= SameRotation) return;
    transform.SetRotation(rotation);
}

engine::Vector3 EnemyKindController::TurretPosition() const {
    const BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
    return turret != nullptr ? turret->GetTransform().Position() : GetTransform().Position();
}

bool EnemyKindController::SoundEffectsOn() {
    const AudioManager* audio = AudioManager::Instance();
    return audio != nullptr && audio->isAudioEnabled;
}

void EnemyKindController::RemoveUnit(const FreeFallingRigidbody* unitBody) const {
    // Only a crashed body on the unit's own object counts as having told the receivers. With no
    // body, or one on a child part, they are told here, before Destroy takes them away with the
    // unit.
    const bool notified =
        unitBody != nullptr && &unitBody->Owner() == &Owner() && unitBody->TerrainCollisionHappened();
    if (!notified) Modules::Common::Scripts::IReceiverOnDestroy::NotifyAll(Owner());
    Owner().Destroy();
}
