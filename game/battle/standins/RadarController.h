#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}

// FIXME(stand-in): the battle HUD and radar issue replaces this with the radar and its pointer
// icons; the battle only adds, removes and clears its targets.
class RadarController : public engine::Component {
public:
    static constexpr std::size_t ReservedEnemies = 128;

    // Set when the radar's object is created, not a scene lookup.
    static RadarController* Instance() { return instance.Get(); }

    void AddEnemyToList(engine::Transform& target);
    void RemoveEnemyFromList(engine::Transform& target);
    void AddRocketToList(engine::Transform& target);
    void RemoveRocketFromList(engine::Transform& target);
    void ClearLists();

    std::size_t EnemyCount() const { return enemies.size(); }
    std::size_t RocketCount() const { return rockets.size(); }

protected:
    void Awake() override;

private:
    static inline engine::Handle<RadarController> instance;
    std::vector<engine::Handle<engine::Transform>> enemies;
    std::vector<engine::Handle<engine::Transform>> rockets;
};
