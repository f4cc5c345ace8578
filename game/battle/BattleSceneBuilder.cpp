/*
 * Turns loaded asset values into the battle's object tree and wires the components to each other
 * through their public fields. LoadValues reports a broken value as a failed result, while Build
 * takes values already loaded and throws. Within Build the order matters: templates and collision
 * layers come first, the turret comes before the camera, HUD, support and enemy weapons that use
 * it, and the HUD comes before the support buttons placed on its view. Problems found while
 * applying values collect in the SceneAsset and are tested just before the battle manager is
 * created.
 */
#include "game/battle/BattleSceneBuilder.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/battle/BattleHaptics.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSupportBuilder.h"
#include "game/battle/enemies/crash/CrashPhysics.h"
#include "game/battle/enemyweapons/EnemyWeaponsBuilder.h"
#include "game/battle/environment/BattleEnvironmentManager.h"
#include "game/battle/hud/BattleGameView.h"
#include "game/battle/hud/BattleHudBuilder.h"
#include "game/battle/levels/BattleLevelController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/levels/BattleTargets.h"
#include "game/battle/levels/WaveBuilder.h"
#include "game/battle/player/BattleCameraController.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/battle/player/BattleGunSystemMovement.h"
#include "game/battle/support/DroneHelperBuilder.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/pools/ObjectPooler.h"
#include "game/core/pools/Pooler.h"
#include "game/weapons/templates/WeaponTemplates.h"

namespace {

// The HasTemplate tests let a later battle keep the templates an earlier one registered. A failed
// registration status becomes an exception, since this function has no result to return it in.
void RegisterTemplates(engine::SceneManager& scenes) {
    if (!scenes.HasTemplate(BattleLevelController::TemplateName))
        scenes.RegisterTemplate(BattleLevelController::TemplateName, &BattleLevelController::BuildTemplate);
    if (!scenes.HasTemplate(BattleSceneBuilder::ExplosionTemplate))
        scenes.RegisterTemplate(BattleSceneBuilder::ExplosionTemplate, [](engine::SceneObject&) {});
    // The default gun model stands for the whole weapon set: once it is registered, Register is
    // not called again.
    if (!scenes.HasTemplate(WeaponTemplates::DefaultGunModel))
        if (engine::Status registered = WeaponTemplates::Register(scenes); !registered)
            throw InspectorInitializationException(registered.ErrorMessage());
    DroneHelperBuilder::RegisterTemplates(scenes);
    if (engine::Status registered = EnemyWeaponsBuilder::RegisterTemplates(scenes); !registered)
        throw InspectorInitializationException(registered.ErrorMessage());
}

BattleGunSystemManager& BuildTurret(engine::Scene& scene, engine::SceneObject& root, SceneAsset& values) {
    BattleGunSystemManager& turret =
        scene.CreateObject("PlayerTurret", &root).AddComponent<BattleGunSystemManager>();
    values.Apply(turret);
    engine::SceneObject& turretObject = turret.Owner();

    engine::SceneObject& movementObject = scene.CreateObject("Movement", &turretObject);
    BattleGunSystemMovement& movement = movementObject.AddComponent<BattleGunSystemMovement>();
    values.Apply(movement);
    turret.battleGunSystemMovement = movement;

    // The object starts inactive, so whatever is put below it stays hidden until it is switched on
    // through the turret's field.
    engine::SceneObject& destroyed = scene.CreateObject("DestroyedEffects", &turretObject);
    destroyed.SetActive(false);
    turret.destroyedEffects = destroyed;
    engine::AudioSource& passBy =
        scene.CreateObject("PassBySound", &turretObject).AddComponent<engine::AudioSource>();
    // The audio system and the clip are both optional. Without either, the source is still created
    // and handed to the turret, only with no clip set, so the build goes on.
    if (engine::AudioSystem* audio = engine::AudioSystem::TryCurrent())
        if (engine::Result<engine::AudioClip> clip = audio->Clips().Find("bullet_pass_by"))
            passBy.SetClip(clip.Value());
    turret.bulletPassBySound = passBy;
    // Build dereferences this point for the missile launcher, and BuildCamera hangs the normal
    // camera below the container, so both fields must be filled before the turret is returned.
    turret.selfGuidedLaunchPos = scene.CreateObject("SelfGuidedLaunchPos", &turretObject).GetTransform();
    turret.cameraContainer = scene.CreateObject("CameraContainer", &turretObject);
    return turret;
}

void BuildCamera(engine::Scene& scene, engine::SceneObject& root, SceneAsset& values,
                 BattleGunSystemManager& turret) {
    engine::SceneObject& cameraObject = scene.CreateObject("BattleCamera", &root);
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFarClipPlane(1200.0f);
    cameraObject.AddComponent<engine::CameraBrain>();
    BattleCameraController& controller = cameraObject.AddComponent<BattleCameraController>();
    values.Apply(controller);
    controller.cam = camera;

    // The inactive object keeps this second camera from rendering beside the battle camera at the
    // start.
    engine::SceneObject& attackCamera = scene.CreateObject("AttackCamera", &root);
    controller.attackCam = attackCamera.AddComponent<engine::Camera>();
    attackCamera.SetActive(false);

    // The turret's view follows the gun model's camera container.
    engine::SceneObject& rig = scene.CreateObject("NormalCam", turret.cameraContainer.Get());
    engine::VirtualCamera& normal = rig.AddComponent<engine::VirtualCamera>();
    normal.SetFieldOfView(BattleCameraController::NormalFieldOfView);
    // The same distance as on the real camera above; change the two together so that they agree.
    normal.SetFarClipPlane(1200.0f);
    controller.normalCam = normal;
}

} // namespace

engine::Result<SceneAsset> BattleSceneBuilder::LoadValues() {
    engine::Result<SceneAsset> loaded = SceneAsset::Load(AssetName, "Battle scene values");
    if (!loaded) return engine::Result<SceneAsset>::Fail(loaded.ErrorMessage());
    SceneAsset values = std::move(loaded).Value();
    // Check returns nothing and leaves its findings in the asset, so Ok has to be read afterwards.
    Check(values);
    if (!values.Ok()) return engine::Result<SceneAsset>::Fail(values.ErrorMessage());
    // The HUD's values are checked with the scene's, so that a broken one keeps the battle from loading.
    if (engine::Result<SceneAsset> hud = BattleHudBuilder::LoadValues(); !hud)
        return engine::Result<SceneAsset>::Fail(hud.ErrorMessage());
    return values;
}

// These five types match the five Apply calls spread over Build, BuildTurret and BuildCamera. A
// component that gains an Apply there needs a line here too, or its bad values show up only as an
// exception during Build.
void BattleSceneBuilder::Check(SceneAsset& values) {
    values.Check<BattleLevelManager>();
    values.Check<BattleEnvironmentManager>();
    values.Check<BattleGunSystemManager>();
    values.Check<BattleGunSystemMovement>();
    values.Check<BattleCameraController>();
}

void BattleSceneBuilder::Build(engine::Scene& scene, SceneAsset values) {
    RegisterTemplates(engine::SceneManager::Current());
    // Enemy units ignore their own layer, so they do not collide with one another. With no physics
    // world the layer set-up is skipped, but the crash templates below are still registered.
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::TryCurrent()) {
        physics->IgnoreLayerCollision(WaveBuilder::EnemyUnitLayer, WaveBuilder::EnemyUnitLayer);
        CrashPhysics::ConfigureLayers(*physics);
    }
    CrashPhysics::RegisterTemplates(engine::SceneManager::Current());
    engine::SceneObject& root = scene.CreateObject(RootName);

    scene.CreateObject("Pooler", &root).AddComponent<Pooler>();
    ObjectPooler& pooler = scene.CreateObject("ObjectPooler", &root).AddComponent<ObjectPooler>();

    BattleLevelManager& level =
        scene.CreateObject("BattleLevelManager", &root).AddComponent<BattleLevelManager>();
    values.Apply(level);
    level.Owner().AddComponent<BattleTargets>();
    BattleEnvironmentManager& environment =
        scene.CreateObject("BattleEnvironmentManager", &root).AddComponent<BattleEnvironmentManager>();
    values.Apply(environment);

    BattleGunSystemManager& turret = BuildTurret(scene, root, values);
    BuildCamera(scene, root, values, turret);
    // LoadValues only tested the HUD asset and dropped it, so it is read again here and can still
    // fail.
    engine::Result<SceneAsset> hud = BattleHudBuilder::LoadValues();
    if (!hud) throw InspectorInitializationException(hud.ErrorMessage());
    BattleHudBuilder::Build(scene, root, turret, std::move(hud).Value());
    // The view is found through its static instance, which the HUD build must have set by now. Its
    // canvas then takes the booster offer, and the view itself takes the missile and booster
    // buttons.
    BattleGameView* view = BattleGameView::Instance();
    if (view == nullptr || view->parentCanvas.Get() == nullptr)
        throw InspectorInitializationException("BattleSceneBuilder: the HUD has no view on a canvas");
    BattleSupportBuilder::Build(scene, root, view->parentCanvas.Get()->Owner(), view->Owner(),
                                *turret.selfGuidedLaunchPos.Get());
    DroneHelperBuilder::Build(scene, root);
    EnemyWeaponsBuilder::BuildScene(root, pooler, turret);
    // A failed Apply above does not stop the build by itself. Throwing here leaves the objects
    // built so far in the scene, but no battle manager that could start a battle on bad values.
    if (!values.Ok()) throw InspectorInitializationException(values.ErrorMessage());
    // Last: it starts the battle once everything above has started.
    engine::SceneObject& battle = scene.CreateObject("BattleManager", &root);
    battle.AddComponent<BattleHaptics>();
    battle.AddComponent<BattleManager>();
}
