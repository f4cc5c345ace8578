/*
 * Keeps one amount and copies it into a float property of every listed material. SetAmount and the
 * timed animation both change the amount and then call Write, so the materials follow it. Update
 * measures scaled time from lastClock, which OnEnable and AnimateTo renew so that earlier time is
 * not counted.
 */
#include "engine/render/effects/DissolveEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
float ScaledClock() {
    const FrameLoop* loop = FrameLoop::TryCurrent();
    return loop ? loop->TimeSinceStart() : 0.0f;
}

// NaN and infinities give the fallback, so a bad input leaves the caller's value in place.
float Clean01(float value, float fallback) {
    return std::isfinite(value) ? Mathf::Clamp01(value) : fallback;
}
} // namespace

void DissolveEffect::SetPropertyName(std::string name) {
    propertyName = std::move(name);
    Write();
}

void DissolveEffect::SetMaterials(std::vector<std::shared_ptr<Material>> values) {
    // Write calls through each pointer without a check, so nulls must not enter the list.
    std::erase(values, nullptr);
    materials = std::move(values);
    Write();
}

void DissolveEffect::AddMaterial(std::shared_ptr<Material> material) {
    if (!material) return;
    material->SetFloat(propertyName, amount);
    materials.push_back(std::move(material));
}

void DissolveEffect::AddRendererMaterials() {
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(IncludeInactive::Yes))
        for (std::shared_ptr<Material>& material : renderer->GetMaterials())
            AddMaterial(std::move(material));
}

void DissolveEffect::SetAmount(float value) {
    animating = false;
    // The old amount is the fallback, so a non-finite value stops the animation but changes
    // nothing else.
    amount = Clean01(value, amount);
    target = amount;
    Write();
}

void DissolveEffect::AnimateTo(float targetAmount, float seconds) {
    const float goal = Clean01(targetAmount, amount);
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        SetAmount(goal);
        // Emitted after SetAmount has updated the materials, so listeners see the final look;
        // SetAmount alone does not emit.
        completed.Emit();
        return;
    }
    // Starts from the amount now shown, so a new target given midway continues without a jump.
    from = amount;
    target = goal;
    animationTime = 0.0f;
    animationLength = seconds;
    animating = true;
    lastClock = ScaledClock();
}

void DissolveEffect::OnEnable() {
    lastClock = ScaledClock();
}

void DissolveEffect::Update() {
    const float now = ScaledClock();
    const float elapsed = std::max(0.0f, now - lastClock);
    // Updated even when idle, so the stored reading does not go stale.
    lastClock = now;
    if (!animating) return;
    animationTime += elapsed;
    // From 0.2 to 0.8 over 2 seconds, 0.5 seconds in, t is 0.25 and the amount 0.35.
    const float t = Mathf::Clamp01(animationTime / animationLength);
    amount = Mathf::LerpUnclamped(from, target, t);
    if (t >= 1.0f) {
        // Sets the exact target, free of rounding from the interpolation.
        amount = target;
        animating = false;
    }
    Write();
    // Comes last, with the flag already cleared, so a listener may call AnimateTo and have the new
    // animation stand.
    if (!animating) completed.Emit();
}

void DissolveEffect::Write() const {
    for (const std::shared_ptr<Material>& material : materials)
        material->SetFloat(propertyName, amount);
}

} // namespace engine
