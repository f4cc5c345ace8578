#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"

namespace engine {

std::uint32_t detail::ComponentTypeIdOf(const std::type_info& type) {
    // Few types and looked up only when a component is attached.
    static std::vector<const std::type_info*> known;
    for (std::size_t i = 0; i < known.size(); ++i)
        if (*known[i] == type) return static_cast<std::uint32_t>(i + 1);
    known.push_back(&type);
    return static_cast<std::uint32_t>(known.size());
}

namespace {
std::string OwnerPathOf(const void* component) {
    return static_cast<const Component*>(component)->Owner().Path();
}
} // namespace

// Routines were stopped when the component was destroyed (or by the SceneManager's teardown),
// so there is nothing left to release here.
Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

const std::string& Component::Name() const {
    return owner->Name();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (owner == nullptr) return;
    SceneRuntime& runtime = owner->GetScene().manager->Runtime();
    if (value) {
        runtime.ComponentEnabled(*this);
    } else {
        runtime.ComponentDisabled(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.IsValid()) return {};
    if (IsDestroyed() || !IsActiveAndEnabled()) {
        Log::Warning(Str("Routine not started: ", owner->Path(), " is inactive, disabled or destroyed"));
        return {};
    }
    RoutineScheduler& scheduler = owner->GetScene().manager->Routines();
    // Forget ended routines before the list would grow, so it stays small without churn.
    if (!routines.empty() && routines.size() == routines.capacity())
        std::erase_if(routines, [&](RoutineHandle h) { return !scheduler.IsRunning(h); });
    const RoutineHandle handle = scheduler.Start(std::move(routine), this, &OwnerPathOf);
    if (!scheduler.IsRunning(handle)) return handle; // ended before its first wait
    if (IsDestroyed() || !IsActiveAndEnabled()) {
        // It disabled or destroyed its own owner before its first wait.
        scheduler.Stop(handle);
        return handle;
    }
    routines.push_back(handle);
    return handle;
}

void Component::StopRoutine(RoutineHandle& handle) {
    RoutineScheduler* scheduler =
        owner != nullptr ? &owner->GetScene().manager->Routines() : RoutineScheduler::TryCurrent();
    if (scheduler != nullptr) scheduler->Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    if (owner == nullptr) return;
    owner->GetScene().manager->Runtime().StopRoutines(*this);
}

void Component::Destroy() {
    Require(owner == nullptr || static_cast<const Component*>(&owner->GetTransform()) != this,
            "A transform is destroyed with its object: destroy the object instead");
    if (owner == nullptr) return;
    owner->GetScene().manager->Runtime().DestroyComponent(*this);
}

} // namespace engine
