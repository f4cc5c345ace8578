/*
 * Sets up the layer matrix, the crash effect templates and the surfaces that falling wrecks hit.
 * Surfaces are static boxes on TerrainLayer whose tags tell FreeFallingRigidbody which crash to
 * run: solid ground or seabed, or a trigger for water.
 */
#include "game/battle/enemies/crash/CrashPhysics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/crash/FreeFallingRigidbody.h"
#include "game/battle/environment/BattleEnvironmentController.h"
#include "game/battle/levels/WaveBuilder.h"

void CrashPhysics::ConfigureLayers(engine::PhysicsWorld& physics) {
    // The loop also covers WreckLayer against itself, so wrecks pass through one another;
    // TerrainLayer is the one layer left out.
    for (int layer = 0; layer < engine::LayerMask::LayerCount; ++layer)
        if (layer != TerrainLayer) physics.IgnoreLayerCollision(WreckLayer, layer);
    physics.IgnoreLayerCollision(WaveBuilder::EnemyUnitLayer, TerrainLayer);
}

void CrashPhysics::RegisterTemplates(engine::SceneManager& scenes) {
    // A name that is already registered keeps its builder; otherwise it gets an empty object, so
    // that spawning by this name finds a template.
    for (const char* name : {TerrainImpactTemplate, OceanSplashTemplate})
        if (!scenes.HasTemplate(name)) scenes.RegisterTemplate(name, [](engine::SceneObject&) {});
}

namespace {

void Surface(engine::SceneObject& parent, const char* name, const char* tag, float top, bool trigger) {
    engine::SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    object.SetTag(tag);
    object.SetLayer(CrashPhysics::TerrainLayer);
    engine::Vector3 at = object.GetTransform().Position();
    // The box is centred on its position, so it is lowered by half its thickness: a top of 10 puts
    // the centre at -10 and the box from -30 to 10.
    at.y = top - CrashPhysics::SurfaceThickness * 0.5f;
    object.GetTransform().SetPosition(at);
    engine::BoxCollider& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize({CrashPhysics::SurfaceExtent, CrashPhysics::SurfaceThickness, CrashPhysics::SurfaceExtent});
    box.SetIsTrigger(trigger);
}

} // namespace

void CrashPhysics::BuildSurfaces(engine::SceneObject& environmentRoot,
                                 const BattleEnvironmentController& environment) {
    const engine::Transform* ground = environment.groundPos.Get();
    const engine::Transform* ocean = environment.oceanLevelPos.Get();
    // An ocean environment without a water marker falls through to the ground marker; with neither
    // marker no surface is built. With water at 0 the trigger spans 0 to -40 and the solid seabed
    // starts at -40, right below it.
    if (environment.isOceanEnvironment && ocean != nullptr) {
        const float water = ocean->Position().y;
        Surface(environmentRoot, "Ocean", FreeFallingRigidbody::OCEAN_TAG, water, true);
        Surface(environmentRoot, "Seabed", FreeFallingRigidbody::HARD_COLLIDER_TAG, water - SeabedDepth,
                false);
    } else if (ground != nullptr) {
        Surface(environmentRoot, "Ground", FreeFallingRigidbody::HARD_COLLIDER_TAG, ground->Position().y,
                false);
    }
}
