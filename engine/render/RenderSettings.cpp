/*
 * Keeps ambient light, fog and sky values in one function-local state object that the static
 * getters and setters read and write directly. A change is visible to the next reader at once, and
 * setting a value does not count as an environment update; that has to be asked for separately.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace engine {

namespace {
// The member initialisers are the defaults, both at first use and after Reset, so a new setting
// needs its default here and nowhere else.
struct SettingsState {
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSky{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquator{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGround{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    std::shared_ptr<Material> skybox;
    int environmentUpdates = 0;
};
SettingsState& State() {
    static SettingsState state;
    return state;
}
} // namespace

AmbientMode RenderSettings::GetAmbientMode() {
    return State().ambientMode;
}
void RenderSettings::SetAmbientMode(AmbientMode mode) {
    State().ambientMode = mode;
}
Color RenderSettings::AmbientSkyColor() {
    return State().ambientSky;
}
void RenderSettings::SetAmbientSkyColor(const Color& colour) {
    State().ambientSky = colour;
}
Color RenderSettings::AmbientEquatorColor() {
    return State().ambientEquator;
}
void RenderSettings::SetAmbientEquatorColor(const Color& colour) {
    State().ambientEquator = colour;
}
Color RenderSettings::AmbientGroundColor() {
    return State().ambientGround;
}
void RenderSettings::SetAmbientGroundColor(const Color& colour) {
    State().ambientGround = colour;
}
float RenderSettings::AmbientIntensity() {
    return State().ambientIntensity;
}
void RenderSettings::SetAmbientIntensity(float intensity) {
    // A negative intensity becomes 0, as does NaN, since std::max keeps its first argument when
    // the comparison is false.
    State().ambientIntensity = std::max(0.0f, intensity);
}

bool RenderSettings::IsFogEnabled() {
    return State().fog;
}
void RenderSettings::SetFogEnabled(bool enabled) {
    State().fog = enabled;
}
FogMode RenderSettings::GetFogMode() {
    return State().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    State().fogMode = mode;
}
Color RenderSettings::FogColor() {
    return State().fogColor;
}
void RenderSettings::SetFogColor(const Color& colour) {
    State().fogColor = colour;
}
float RenderSettings::FogDensity() {
    return State().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    State().fogDensity = std::max(0.0f, density);
}
float RenderSettings::FogStartDistance() {
    return State().fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
    // Start and end are stored as given, with no clamping and no comparison between them, so the
    // two can be set in either order.
    State().fogStart = distance;
}
float RenderSettings::FogEndDistance() {
    return State().fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    State().fogEnd = distance;
}

// The reference is to the stored pointer itself, so a later SetSkybox or Reset changes what the
// caller sees through it. Copy it to keep the material.
const std::shared_ptr<Material>& RenderSettings::Skybox() {
    return State().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    State().skybox = std::move(material);
}
std::string RenderSettings::SkyboxName() {
    return State().skybox ? State().skybox->Name() : std::string();
}

void RenderSettings::UpdateEnvironment() {
    // Only the counter moves; no ambient value is recalculated here.
    ++State().environmentUpdates;
}
int RenderSettings::EnvironmentUpdateCount() {
    return State().environmentUpdates;
}

void RenderSettings::Reset() {
    // Also releases this state's hold on the sky material and sets the update count back to 0.
    State() = SettingsState{};
}

} // namespace engine
