/*
 * Counts the deaths in one watched group and, at the last one, makes a copy from the template and
 * watches that instead. Start begins the cycle, and Listen resets the counts for each new group.
 */
#include "game/battle/levels/WaveInifiniteSpawner.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/AircraftController.h"

void WaveInifiniteSpawner::Start() {
    respawnAmount = 0;
    if (engine::SceneObject* group = respawnWave.Get()) Listen(*group, false);
}

void WaveInifiniteSpawner::Listen(engine::SceneObject& group, bool startUnits) {
    unitDeaths.clear();
    const std::vector<AircraftController*> units = group.GetComponentsInChildren<AircraftController>();
    aircraftsAmountInWave = static_cast<int>(units.size());
    destroyedAircraftsAmount = 0;
    // The callback holds a handle, so a death reported after the spawner is gone does nothing.
    const engine::Handle<WaveInifiniteSpawner> self(this);
    for (AircraftController* unit : units) {
        unitDeaths.push_back(unit->OnAircraftBulletDestroy.Subscribe([self](float) {
            if (WaveInifiniteSpawner* spawner = self.Get()) spawner->UnitDestroyed();
        }));
        if (startUnits) unit->StartAircraft();
    }
}

void WaveInifiniteSpawner::UnitDestroyed() {
    // In a group of three, the first two deaths return here and the third goes on.
    if (++destroyedAircraftsAmount < aircraftsAmountInWave) return;
    ++respawnAmount;
    // With a limit of 2, the first two wiped-out groups are replaced and the third is not.
    if (maxRespawnAmount != -1 && maxRespawnAmount < respawnAmount) return;
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (!scenes.HasTemplate(respawnTemplate)) return;
    // The group lies under the wave object, and so do its copies.
    const engine::SceneObject* group = respawnWave.Get();
    // respawnWave keeps naming the first group, so copies do not drift from its place.
    const engine::Transform& place = group != nullptr ? group->GetTransform() : GetTransform();
    engine::SceneObject& copy =
        scenes.Instantiate(respawnTemplate, place.Position(), place.Rotation(), &Owner());
    // The copy becomes the group watched for the next repeat.
    Listen(copy, true);
}
