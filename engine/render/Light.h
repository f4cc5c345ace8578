#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot, Area };
enum class LightShadows { None, Hard, Soft };

// A light's settings; nothing is lit headless.
class Light : public Component {
public:
    Light() = default;

    // Enabled lights on active objects, in the order they were enabled.
    static std::vector<Light*> AllLights();

    LightType Type() const { return type; }
    void SetType(LightType value) { type = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = std::max(0.0f, value); } // never negative
    Color GetColor() const { return colour; }
    void SetColor(const Color& value) { colour = value; }
    // Reach of point and spot lights, in world units; never negative.
    float Range() const { return range; }
    void SetRange(float value) { range = std::max(0.0f, value); }
    // Full cone angle of a spot light in degrees, within [1, 179].
    float SpotAngle() const { return spotAngle; }
    void SetSpotAngle(float degrees) { spotAngle = Mathf::Clamp(degrees, 1.0f, 179.0f); }

    // Shadows
    LightShadows Shadows() const { return shadows; }
    void SetShadows(LightShadows value) { shadows = value; }
    float ShadowStrength() const { return shadowStrength; }
    void SetShadowStrength(float value) { shadowStrength = Mathf::Clamp01(value); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType type = LightType::Point;
    float intensity = 1.0f;
    Color colour = Color::White();
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
};

} // namespace engine
