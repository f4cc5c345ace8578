/*
 * Tracks the colliders inside the beam's trigger and sets the beam's length by scaling its
 * container. Trigger events edit the list and report through the callbacks, CountRoutine catches
 * colliders that vanish without an exit event, and Update carries out timed length changes. Init
 * must come first: until then trigger events are ignored.
 */
#include "game/weapons/kinds/LaserChecker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

void LaserChecker::Init(engine::LayerMask layers) {
    layersToInteract = layers;
    colliders.clear();
    _ableToCheck = true;
    StopRoutine(countRoutine);
    countRoutine = StartRoutine(CountRoutine());
}

void LaserChecker::OnTriggerEnter(engine::Collider& other) {
    if (!_ableToCheck) return;
    if (onEnterCollider) onEnterCollider(other);
    engine::Log::Info("Entered" + other.Name());
    colliders.emplace_back(&other);
}

void LaserChecker::OnTriggerExit(engine::Collider& other) {
    if (!_ableToCheck) return;
    const engine::Handle<engine::Collider> exited(&other);
    auto it = std::find(colliders.begin(), colliders.end(), exited);
    if (it != colliders.end()) colliders.erase(it);
    if (onExitCollider) onExitCollider(other);
    engine::Log::Info("Exited" + other.Name());
    if (colliders.empty() && onExitAllColliders) onExitAllColliders();
}

engine::Routine LaserChecker::CountRoutine() {
    for (;;) {
        co_await engine::EndOfFrame();
        // A destroyed collider may send no exit; its dead handle is dropped here, and a fall from
        // 1 to 0 since the last frame end reports the volume empty. An exit that empties the list
        // reports too, so onExitAllColliders must bear being called twice.
        std::erase_if(colliders, [](const engine::Handle<engine::Collider>& c) { return !c; });
        if (colliders.empty() && _previousCount != 0 && onExitAllColliders) onExitAllColliders();
        _previousCount = static_cast<int>(colliders.size());
    }
}

void LaserChecker::SetLaserLength(float length) {
    // Cancels a running eased change, which Update would otherwise write over this length.
    changing = false;
    if (engine::Transform* t = container.Get()) {
        engine::Vector3 scale = t->LocalScale();
        scale.z = length;
        t->SetLocalScale(scale);
    }
}

void LaserChecker::SetLaserLength(float length, float duration) {
    // Also keeps Update from dividing by zero.
    if (duration <= 0.0f) {
        SetLaserLength(length);
        return;
    }
    changing = true;
    // Starts from the current length, so a change replaced midway goes on without a jump.
    changeFrom = LaserLength();
    changeTo = length;
    changeDuration = duration;
    changeElapsed = 0.0f;
}

float LaserChecker::LaserLength() const {
    const engine::Transform* t = container.Get();
    return t != nullptr ? t->LocalScale().z : 0.0f;
}

void LaserChecker::Update() {
    if (!changing) return;
    changeElapsed += engine::Time::DeltaTime();
    const float t = std::min(changeElapsed / changeDuration, 1.0f);
    // Slow start: halfway through a change from 0 to 100, 1 - cos(45 degrees) is about 0.29, so
    // the length is about 29.
    const float eased = 1.0f - std::cos(t * engine::Mathf::Pi * 0.5f); // ease-in sine
    const float length = changeFrom + (changeTo - changeFrom) * eased;
    if (engine::Transform* c = container.Get()) {
        engine::Vector3 scale = c->LocalScale();
        scale.z = length;
        c->SetLocalScale(scale);
    }
    if (t >= 1.0f) changing = false;
}

engine::Vector3 LaserChecker::GetEndPosition() const {
    return GetTransform().Position() + GetTransform().Forward() * LaserLength();
}
