/*
 * Runs the bomb-rain effect from the moment it starts. Start sets off two independent routines:
 * one strikes a single aircraft after a delay, the other drops bombs over a grid. The rain takes
 * its cells from BuildCells, draws them at random without repeats and spawns one bomb per frame,
 * with a further routine for each bombardment sound.
 */
#include "game/battle/boosters/BombRainLauncher.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/boosters/BoosterTargets.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/core/audio/AudioManager.h"

AircraftController* BombRainLauncher::Target() const {
    return target.Get();
}

void BombRainLauncher::Start() {
    StartRoutine(StrikeRoutine());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayIncomingMissileSound();
    // Only one rain may run per launcher, since the routine's sound timer and bomb count are kept
    // in the object.
    if (BombRainRoutineC) StopRoutine(BombRainRoutineC);
    BombRainRoutineC = StartRoutine(BombRainRoutine());
}

engine::Routine BombRainLauncher::StrikeRoutine() {
    // The unit is picked before the wait, so one that leaves the cone meanwhile is still struck.
    // Without a unit only this routine ends; the bombs fall all the same.
    target = engine::Handle<AircraftController>(BoosterTargets::FirstAircraftInCone(ConeDegrees));
    if (!target) co_return;
    co_await engine::WaitSeconds(StrikeDelay);
    // The unit may have died or gone in between.
    if (AircraftController* struck = target.Get(); struck != nullptr && struck->IsAlive())
        struck->BombRainStrike();
}

std::vector<engine::Vector3> BombRainLauncher::BuildCells() const {
    std::vector<engine::Vector3> cells;
    const int side = std::max(gridCellSideAmount, 0);
    cells.reserve(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    const engine::Transform& self = GetTransform();
    engine::Vector3 forward = self.Forward();
    // Pitch is dropped so that the grid stays level. A launcher facing straight up or down has no
    // horizontal forward left and uses the world's.
    forward.y = 0.0f;
    forward = forward.SqrMagnitude() > 0.0f ? forward.Normalized() : engine::Vector3::Forward();
    const engine::Vector3 right = engine::Vector3::Cross(engine::Vector3::Up(), forward);
    const float size = static_cast<float>(gridCellSize);
    // Index of the middle column: 4 cells a side give 1.5, so the columns sit at -1.5, -0.5, 0.5
    // and 1.5 cell sizes.
    const float centre = static_cast<float>(side - 1) * 0.5f;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            cells.push_back(self.Position() +
                            forward * (minDistanceFromPlayer + static_cast<float>(row) * size) +
                            right * ((static_cast<float>(column) - centre) * size));
    return cells;
}

engine::Routine BombRainLauncher::BombRainRoutine() {
    std::vector<engine::Vector3> cells = BuildCells();
    startTime = engine::Time::TimeSinceStart();
    // More bombs than cells: one bomb per cell.
    const int bombs = std::min(bombsAmount, static_cast<int>(cells.size()));
    engine::SceneManager& scenes = engine::SceneManager::Current();
    const bool canDrop = !rainBombPrefab.empty() && scenes.HasTemplate(rainBombPrefab);
    const engine::Quaternion down =
        engine::Quaternion::LookRotation(engine::Vector3::Down(), engine::Vector3::Forward());
    for (int i = 0; i < bombs && canDrop; ++i) {
        // Drawing and erasing gives each cell one bomb at most; the cap on bombs keeps the list
        // from running empty before a draw.
        const std::size_t drawn =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cells.size())));
        const engine::Vector3 cell = cells[drawn];
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(drawn));
        const float now = engine::Time::TimeSinceStart();
        // The flag lets the first bomb sound whatever the clock reads; later ones wait out the
        // interval.
        if (!soundPlayed || now - prevSoundTime >= bombSoundInterval) {
            soundPlayed = true;
            prevSoundTime = now;
            // A routine of its own, so that the sound's delay does not hold up the next bomb.
            StartRoutine(DelayedBombardmentSound(bombSoundDelay));
        }
        engine::SceneManager::Current().Instantiate(
            rainBombPrefab, cell + engine::Vector3::Up() * spawnHeight, down, &Owner());
        ++bombsDropped;
        co_await engine::NextFrame();
    }
}

engine::Routine BombRainLauncher::DelayedBombardmentSound(float delay) {
    co_await engine::WaitSeconds(delay);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBombardmentSound();
}
