#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Material;

enum class AmbientMode { Skybox, Trilight, Flat, Custom };
enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide lighting and fog, process-wide like the platform's. Nothing is drawn headless;
// the values are kept for the game and its tests to read back.
class RenderSettings {
public:
    // Ambient light
    static AmbientMode GetAmbientMode();
    static void SetAmbientMode(AmbientMode mode);
    static Color AmbientSkyColor();
    static void SetAmbientSkyColor(const Color& colour);
    static Color AmbientEquatorColor();
    static void SetAmbientEquatorColor(const Color& colour);
    static Color AmbientGroundColor();
    static void SetAmbientGroundColor(const Color& colour);
    static float AmbientIntensity();
    static void SetAmbientIntensity(float intensity); // never negative

    // Fog
    static bool IsFogEnabled();
    static void SetFogEnabled(bool enabled);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    static Color FogColor();
    static void SetFogColor(const Color& colour);
    static float FogDensity();
    static void SetFogDensity(float density); // never negative
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);

    // Sky
    static const std::shared_ptr<Material>& Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    static std::string SkyboxName(); // "" without a sky material

    // Asks for the environment lighting to be worked out again; counted for tests.
    static void UpdateEnvironment();
    static int EnvironmentUpdateCount();

    // Back to the defaults; for test fixtures.
    static void Reset();
};

} // namespace engine
