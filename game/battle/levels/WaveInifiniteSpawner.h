#pragma once

#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

// Repeats a group of a wave: each time every unit of the group (or of its last copy) has died, a
// new copy is made beside it and its units are started, up to maxRespawnAmount copies (-1: no
// limit). The first group's units are started by their wave, not by the spawner.
class WaveInifiniteSpawner : public engine::Component {
public:
    int maxRespawnAmount = -1;
    engine::Handle<engine::SceneObject> respawnWave; // the group repeated
    std::string respawnTemplate;                     // the copies are made from it (the buffer)

    int aircraftsAmountInWave = 0;
    int destroyedAircraftsAmount = 0;
    int respawnAmount = 0;

protected:
    void Start() override;

private:
    // Counts and listens to the units of a group; starts them when asked.
    void Listen(engine::SceneObject& group, bool startUnits);
    void UnitDestroyed();

    std::vector<engine::Subscription> unitDeaths;
};
