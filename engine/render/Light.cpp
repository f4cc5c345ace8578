/*
 * Keeps one shared list of handles to enabled lights, which OnEnable and OnDisable edit and
 * AllLights turns into pointers.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Handle<Light>>& EnabledLights() {
    static std::vector<Handle<Light>> lights;
    return lights;
}
} // namespace

std::vector<Light*> Light::AllLights() {
    auto& lights = EnabledLights();
    // Must come before the loop below, which uses Get() without a null check.
    std::erase_if(lights, [](const Handle<Light>& h) { return !h; });
    std::vector<Light*> out;
    for (const Handle<Light>& h : lights)
        if (Light* l = h.Get(); l->IsActiveAndEnabled()) out.push_back(l);
    return out;
}

void Light::OnEnable() {
    Handle<Light> self(this);
    auto& lights = EnabledLights();
    // A light already listed keeps its place, so it is not reported twice.
    if (std::find(lights.begin(), lights.end(), self) == lights.end()) lights.push_back(self);
}

void Light::OnDisable() {
    std::erase(EnabledLights(), Handle<Light>(this));
}

} // namespace engine
