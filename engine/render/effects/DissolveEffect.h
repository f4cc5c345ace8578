#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;

// Dissolves a look: a 0..1 amount (0 whole, 1 gone) written as a float property into the
// materials it is given, set at once or animated linearly to a target over scaled time.
// Materials added later get the current amount at once.
class DissolveEffect : public Component {
public:
    static constexpr const char* DefaultProperty = "_DissolveAmount";

    DissolveEffect() = default;

    // Targets
    const std::string& PropertyName() const { return propertyName; }
    void SetPropertyName(std::string name); // rewrites the amount under the new name
    void SetMaterials(std::vector<std::shared_ptr<Material>> values);
    void AddMaterial(std::shared_ptr<Material> material); // null is ignored
    // Adds the own materials of every renderer on this object and below it.
    void AddRendererMaterials();
    std::span<const std::shared_ptr<Material>> Materials() const { return materials; }

    // Amount
    float Amount() const { return amount; }
    void SetAmount(float value); // clamped to [0, 1]; stops an animation
    // Moves to target over seconds; 0 seconds sets it at once. Completed() is raised at the end.
    void AnimateTo(float target, float seconds);
    void StopAnimation() { animating = false; }
    bool IsAnimating() const { return animating; }
    float Target() const { return target; }
    Signal<>& Completed() { return completed; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Write() const;

    std::string propertyName = DefaultProperty;
    std::vector<std::shared_ptr<Material>> materials;
    float amount = 0.0f;
    float from = 0.0f;
    float target = 0.0f;
    float animationTime = 0.0f;
    float animationLength = 0.0f;
    bool animating = false;
    float lastClock = 0.0f;
    Signal<> completed;
};

} // namespace engine
