#pragma once

#include "game/battle/BattleLayers.h"

namespace engine {
class PhysicsWorld;
class SceneManager;
class SceneObject;
} // namespace engine

class BattleEnvironmentController;

// What the wrecks fall on and how they meet the rest of the battle.
//
// Layers: the wrecks' hulls, pieces and debris (WreckLayer) touch only the ground and the water
// (TerrainLayer): not one another, not the units' hit areas and not the projectiles and the
// turret on the default layer. The units' hit areas do not touch the ground and the water.
class CrashPhysics {
public:
    static constexpr int WreckLayer = BattleLayers::Wreck;
    static constexpr int TerrainLayer = BattleLayers::Terrain;
    static constexpr const char* TerrainImpactTemplate = "TerrainImpact";
    static constexpr const char* OceanSplashTemplate = "OceanSplash";
    // The ground and water are boxes this wide and deep, with their top at the marker's height.
    static constexpr float SurfaceExtent = 6000.0f;
    static constexpr float SurfaceThickness = 40.0f;
    static constexpr float SeabedDepth = 40.0f; // below the water, in ocean environments

    // The layer matrix of the wrecks.
    static void ConfigureLayers(engine::PhysicsWorld& physics);
    // The crash effect templates, once.
    static void RegisterTemplates(engine::SceneManager& scenes);
    // The environment's hard ground ("hardCollider") at its ground marker and, in ocean
    // environments, its water ("ocean", a trigger) at its water marker with the seabed below.
    static void BuildSurfaces(engine::SceneObject& environmentRoot,
                              const BattleEnvironmentController& environment);
};
