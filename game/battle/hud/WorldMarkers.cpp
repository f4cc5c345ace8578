/*
 * Turns the battle's world-space markers toward the camera in use and scales them by distance,
 * once a frame after the battle-over check. The health bar also listens to its unit's damage
 * signal, which Awake finds through the parent objects or a caller passes to Listen.
 */
#include "game/battle/hud/WorldMarkers.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "game/battle/BattleManager.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/player/BattleCameraController.h"

namespace {

// The battle has ended (or never started in this scene).
bool BattleOver() {
    // Without a BattleManager the answer is false, so markers stay up in a scene that has none.
    const BattleManager* battle = BattleManager::Instance();
    return battle != nullptr && battle->BattleEnded();
}

} // namespace

engine::Transform* world_markers::MarkerCamera() {
    const BattleCameraController* controller = BattleCameraController::Instance();
    if (controller == nullptr) return nullptr;
    // There is no falling back from one camera to the other: if the chosen one is gone, the result
    // is nullptr and markers keep their last pose.
    const engine::Camera* camera = BattleManager::CurrentGameplayType() == GameplayType::Attack
                                       ? controller->attackCam.Get()
                                       : controller->cam.Get();
    return camera != nullptr ? &camera->GetTransform() : nullptr;
}

void world_markers::FaceAndScale(engine::Transform& marker, const engine::Transform& camera, float factor) {
    const engine::Vector3 toCamera = camera.Position() - marker.Position();
    // A marker exactly at the camera has no direction to face, so its rotation is left alone.
    if (toCamera.SqrMagnitude() > 0.0f) marker.SetForward(toCamera);
    const float scale = toCamera.Magnitude() * factor;
    // The test is the same as distance > 1. At a distance of 100 the default factor gives a scale
    // of about 0.44; at 1 or nearer the marker keeps the scale it had.
    if (scale > factor) marker.SetLocalScale({scale, scale, scale});
}

// ObjectIndicator

void ObjectIndicator::LateUpdate() {
    if (BattleOver()) {
        Owner().SetActive(false);
        return;
    }
    if (const engine::Transform* camera = world_markers::MarkerCamera())
        world_markers::FaceAndScale(GetTransform(), *camera, ScalePerDistance);
}

// AircraftHealthIndicator

void AircraftHealthIndicator::Awake() {
    if (engine::Slider* bar = slider.Get()) bar->SetValueWithoutNotify(bar->MaxValue());
    const engine::Transform* parent = GetTransform().Parent();
    if (parent == nullptr) return;
    // The search starts at the parent. If no unit is found there, the bar stays full until someone
    // calls Listen or Show.
    if (AircraftController* unit = parent->Owner().GetComponentInParent<AircraftController>())
        Listen(unit->OnAircraftBulletDamage);
}

void AircraftHealthIndicator::OnDestroy() {
    damageListener.Reset();
}

void AircraftHealthIndicator::Listen(engine::Signal<float, int>& damage) {
    const engine::Handle<AircraftHealthIndicator> self(this);
    damageListener = damage.Subscribe([self](float current, int maximum) {
        if (AircraftHealthIndicator* indicator = self.Get()) indicator->Show(current, maximum);
    });
}

void AircraftHealthIndicator::Show(float current, int maximum) {
    // A maximum of 0 shows an empty bar instead of dividing by zero; 30 of 120 gives 0.25.
    if (engine::Slider* bar = slider.Get())
        bar->SetValue(maximum != 0 ? current / static_cast<float>(maximum) : 0.0f);
}

void AircraftHealthIndicator::LateUpdate() {
    if (BattleOver()) {
        Owner().SetActive(false);
        return;
    }
    if (!ScaleOnDistance) return;
    if (const engine::Transform* camera = world_markers::MarkerCamera())
        world_markers::FaceAndScale(GetTransform(), *camera, scaleOnDistance);
}

// ParticleLOD

void ParticleLOD::Awake() {
    if (engine::SceneObject* far = FarVersion.Get()) far->SetActive(false);
    if (engine::SceneObject* close = CloseVersion.Get()) close->SetActive(false);
}
