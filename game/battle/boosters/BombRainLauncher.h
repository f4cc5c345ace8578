#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class AircraftController;

// The bomb-rain booster: a warning sound, the first alive aircraft within 40 degrees of the
// turret's look (horizontally) destroyed 1.2 s later if it still exists and is alive, and a shower
// of bombs, one per rendered frame, each over its own cell of a square grid ahead of the turret.
//
// The grid lies in the horizontal plane of the launcher: gridCellSideAmount rows and columns
// gridCellSize units apart, its near row minDistanceFromPlayer ahead along the launcher's
// horizontal forward, centred on that line. More bombs than cells drop one bomb per cell.
class BombRainLauncher : public engine::Component {
public:
    static constexpr float ConeDegrees = 40.0f;
    static constexpr float StrikeDelay = 1.2f;

    // Authored
    int bombsAmount = 0;
    int gridCellSize = 1;
    int gridCellSideAmount = 0;
    float minDistanceFromPlayer = 0.0f;
    float spawnHeight = 0.0f;
    float bombSoundInterval = 0.0f;
    float bombSoundDelay = 0.0f;
    std::string rainBombPrefab;

    static constexpr auto Fields() {
        using B = BombRainLauncher;
        return engine::JsonFields<B>("BombRainLauncher", engine::Field("bombsAmount", &B::bombsAmount),
                                     engine::Field("gridCellSize", &B::gridCellSize),
                                     engine::Field("gridCellSideAmount", &B::gridCellSideAmount),
                                     engine::Field("minDistanceFromPlayer", &B::minDistanceFromPlayer),
                                     engine::Field("spawnHeight", &B::spawnHeight),
                                     engine::Field("bombSoundInterval", &B::bombSoundInterval),
                                     engine::Field("bombSoundDelay", &B::bombSoundDelay),
                                     engine::Field("rainBombPrefab", &B::rainBombPrefab));
    }

    // The drop cells, as the bomb routine builds them.
    std::vector<engine::Vector3> BuildCells() const;
    int BombsDropped() const { return bombsDropped; }
    AircraftController* Target() const;

protected:
    void Start() override;

private:
    engine::Routine StrikeRoutine();
    engine::Routine BombRainRoutine();
    engine::Routine DelayedBombardmentSound(float delay);

    engine::Handle<AircraftController> target;
    engine::RoutineHandle BombRainRoutineC;
    float startTime = 0.0f;
    float prevSoundTime = 0.0f;
    bool soundPlayed = false;
    int bombsDropped = 0;
};
