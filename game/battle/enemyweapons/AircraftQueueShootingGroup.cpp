/*
 * Lets a list of machine guns fire in turns. InitGroups marks the guns as grouped and starts one
 * routine, which starts and stops each active gun in its turn and wraps round at the list's end.
 */
#include "game/battle/enemyweapons/AircraftQueueShootingGroup.h"

#include "game/battle/enemyweapons/AircraftMachineGunController.h"

void AircraftQueueShootingGroup::InitGroups() {
    for (const engine::Handle<AircraftMachineGunController>& handle : aircraftMachineGunControllers)
        if (AircraftMachineGunController* gun = handle.Get()) gun->AddToGroup();
    StopQueueShooting();
    QueueShootingRoutineC = StartRoutine(QueueShootingRoutine());
}

void AircraftQueueShootingGroup::StopQueueShooting() {
    if (!QueueShootingRoutineC.IsEmpty()) StopRoutine(QueueShootingRoutineC);
}

engine::Routine AircraftQueueShootingGroup::QueueShootingRoutine() {
    co_await engine::WaitSeconds(startShootingDelay);
    if (aircraftMachineGunControllers.empty()) co_return; // an empty group fires nothing
    std::size_t i = 0;
    for (;;) {
        AircraftMachineGunController* gun = aircraftMachineGunControllers[i].Get();
        if (gun != nullptr && gun->IsGunActive()) {
            gun->StartGunRoutine();
            co_await engine::WaitSeconds(shootingDuration);
            // Looked up again because the gun may have been destroyed during the wait.
            if (AircraftMachineGunController* still = aircraftMachineGunControllers[i].Get())
                still->StopGunRoutine();
        } else {
            // Without this wait, a list with no active gun left would loop for ever inside one
            // frame.
            co_await engine::EndOfFrame();
        }
        i = (i + 1) % aircraftMachineGunControllers.size();
    }
}
