#pragma once
// The battle's authored content read from assets/, and the templates made from it.
//
//   LevelConfig        "LevelConfigs/<name>": the ordered wave templates of a level
//   WaveTemplate       "battle/waves/<name>": the units of a wave, its extra groups, variants,
//                      main unit and repeating group; made into the template "Wave/<name>"
//   EnemyTemplate      "battle/enemies/<name>": one unit's authored values
//   PathTemplate       "battle/paths/<name>": a spline path with its look areas and junctions
//
// Everything a level names is read and checked when the level is loaded, so a missing or broken
// file is an error that names it before anything of the level is made.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/json/Json.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineTypes.h"
#include "game/core/GameTypes.h"

namespace engine {
class SceneObject;
}

// An authored level: the names of its wave templates, in order. A level built at run time (the
// boss level) starts with an empty list.
struct LevelConfig {
    static constexpr const char* Folder = "LevelConfigs/";

    std::string name;
    std::vector<std::string> waveControllers;

    // Reads "LevelConfigs/<name>" and every wave, unit and path it names, and makes the wave
    // templates; the error names the file that is missing or broken.
    static engine::Result<LevelConfig> Load(std::string_view name);
};

// One spline path.
struct PathTemplate {
    struct LookArea {
        double enter = 0.0; // percent where the look area is entered
        double exit = 1.0;  // percent where it is left
    };
    struct Junction {
        int point = 0;   // point of this path the junction sits on
        std::string to;  // the path it leads on to
        int toPoint = 0; // the point of that path the unit goes on from
    };

    std::vector<engine::SplinePoint> points;
    engine::SplineType type = engine::SplineType::CatmullRom;
    bool closed = false;
    engine::SplineWrapMode wrap = engine::SplineWrapMode::Clamp;
    std::vector<LookArea> lookAreas;
    std::vector<Junction> junctions;
};

// An enemy's authored values: its unit core, its kind (EnemyKinds), its weapons
// (EnemyWeaponsBuilder.h) and hit area.
struct EnemyTemplate {
    std::string name;
    engine::Json aircraftController; // applied onto the unit's AircraftController
    EnemyTypes enemyType = EnemyTypes::FighterJet;
    engine::Json kind;           // the kind controller and its parts (EnemyKinds), or null
    float colliderRadius = 3.0f; // the unit's trigger hit area
    int damageMarks = 3;
    engine::Json weapons; // the unit's guns and rocket launchers, or null
};

// One unit of a wave: the enemy template, the path it follows and where it starts on it.
struct WaveUnit {
    std::string enemy;
    std::string path;
    engine::Vector3 offset;   // moves the unit's copy of the path
    float startDelay = -1.0f; // overrides the enemy's own when 0 or more
    double startPercent = 0.0;
    bool active = true;
};

struct WaveTemplate {
    std::string name;
    std::vector<WaveUnit> units;
    int mainUnit = -1; // index into units; the wave ends with that unit's death
    std::vector<WaveUnit> additionalEnemiesForMissiles;
    std::vector<WaveUnit> additionalEnemiesForMissilesAfterLevel32;
    std::string shipWave; // wave template names of the environment variants, or ""
    std::string beachWave;
    std::string desertWave;
    // A group repeated each time all its units died (WaveInifiniteSpawner).
    std::vector<WaveUnit> respawnUnits;
    int maxRespawnAmount = -1;       // -1: without limit
    engine::Json queueShootingGroup; // machine guns of the units that fire in turn, or null
};

class LevelAssets {
public:
    static constexpr const char* WavesFolder = "battle/waves/";
    static constexpr const char* EnemiesFolder = "battle/enemies/";
    static constexpr const char* PathsFolder = "battle/paths/";

    // Reads a wave template and everything it names, and registers its templates with the scene
    // manager once: "Wave/<name>", "SubWave/<name>" and the repeating group's.
    static engine::Status EnsureWaveTemplate(std::string_view waveName);
    static std::string WaveTemplateName(std::string_view waveName);
    // The same wave made as an environment variant under another wave.
    static std::string VariantTemplateName(std::string_view waveName);
    static std::string RespawnTemplateName(std::string_view waveName);

    // Readers, for tests and tools.
    static engine::Result<WaveTemplate> ReadWave(std::string_view waveName);
    static engine::Result<EnemyTemplate> ReadEnemy(std::string_view enemyName);
    static engine::Result<PathTemplate> ReadPath(std::string_view pathName);
};
