/*
 * Gives a unit its speed at departure and removes its wreck some time after the bullet-destroy
 * signal. Both reactions are subscribed in Awake, so aircraftController must be set by then.
 */
#include "game/battle/standins/EnemyKindStandIn.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/core/combat/IReceiverOnDestroy.h"

void EnemyKindStandIn::Awake() {
    AircraftController* unit = aircraftController.Get();
    if (unit == nullptr) return;
    const engine::Handle<EnemyKindStandIn> self(this);
    departed = unit->OnStartAircraft.Subscribe([self] {
        EnemyKindStandIn* kind = self.Get();
        if (kind == nullptr) return;
        if (AircraftController* departing = kind->aircraftController.Get())
            departing->SetSplineFollowSpeed(kind->speed);
    });
    destroyed = unit->OnAircraftBulletDestroy.Subscribe([self](float) {
        if (EnemyKindStandIn* kind = self.Get()) kind->StartRoutine(kind->RemoveWreck());
    });
}

engine::Routine EnemyKindStandIn::RemoveWreck() {
    co_await engine::WaitSeconds(wreckSeconds);
    // The unit can vanish during the wait, so the handle is resolved again here.
    AircraftController* unit = aircraftController.Get();
    if (unit == nullptr) co_return;
    engine::SceneObject& wreck = unit->Owner();
    // The receivers are told before Destroy, while the wreck can still be used.
    Modules::Common::Scripts::IReceiverOnDestroy::NotifyAll(wreck);
    wreck.Destroy();
}
