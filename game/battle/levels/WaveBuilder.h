#pragma once

#include "game/battle/BattleLayers.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "game/battle/levels/LevelAssets.h"

namespace engine {
class SceneObject;
class SplineComputer;
} // namespace engine

// Makes the objects of a wave template: the wave's controller, a copy of each path its units
// follow (junction targets included), and each unit with its controller, follower, hit area and
// kind stand-ins. One builder per wave template, holding the enemies and paths it read.
class WaveBuilder {
public:
    // The layer of the units' hit areas: units never touch one another, only what is thrown at
    // them (the battle scene turns that layer's contacts with itself off).
    static constexpr int EnemyUnitLayer = BattleLayers::EnemyUnit;

    // Reads the enemies and paths the wave names; an error names the file.
    static engine::Result<std::shared_ptr<const WaveBuilder>> Make(WaveTemplate wave);

    // The wave's template: a WaveController (a ShipWaveController for an environment variant).
    void BuildWave(engine::SceneObject& root) const;
    void BuildVariant(engine::SceneObject& root) const;
    bool HasRespawnGroup() const { return !wave.respawnUnits.empty(); }
    void BuildRespawnGroup(engine::SceneObject& root) const;

private:
    // Copies of the paths made in one group, by path name and offset.
    using PathCopies =
        std::map<std::pair<std::string, std::tuple<float, float, float>>, engine::SplineComputer*>;

    void BuildUnits(engine::SceneObject& parent, const std::vector<WaveUnit>& units,
                    std::vector<engine::SceneObject*>* made) const;
    engine::SplineComputer& PathCopy(engine::SceneObject& parent, const std::string& name,
                                     engine::Vector3 offset, PathCopies& copies) const;
    engine::SceneObject& BuildUnit(engine::SceneObject& parent, const WaveUnit& unit,
                                   engine::SplineComputer& path, int index) const;
    engine::SceneObject* BuildGroup(engine::SceneObject& root, const char* name,
                                    const std::vector<WaveUnit>& units) const;

    WaveTemplate wave;
    std::map<std::string, EnemyTemplate> enemies;
    std::map<std::string, PathTemplate> paths;
};
