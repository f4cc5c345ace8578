#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

// A radar icon pinned to the screen edge. Its images start disabled; Show grows it from
// nothing to full size in a quarter second, Hide shrinks it away and then disables the images.
class PointerIcon : public engine::Component {
public:
    static constexpr float ScaleSpeed = 4.0f; // of the full size per second

    std::vector<engine::Handle<engine::Image>> images;
    bool isShown = false;

    // Nothing when already shown (or hidden): a running animation is not restarted.
    void Show();
    void Hide();
    // Position in canvas units from the radar's centre; rotation about the screen axis in degrees.
    void SetIconPosition(engine::Vector2 position, float rotation);
    // Back to its first state (hidden, images off), for an icon taken again from the radar's spares.
    void ResetIcon();
    bool IsAnimating() const { return animation != Animation::None; }

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Animation { None, Growing, Shrinking };

    void SetImagesEnabled(bool on);
    void SetScale(float scale);

    Animation animation = Animation::None;
    float scale = 0.0f;
    float shownRotation = 0.0f;
};
