#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

// On hit particle templates: each time the particle object is shown, a hit sound through the
// shared throttle.
class BulletHitEffect : public engine::Component {
public:
    float delay = 0.0f;
    bool playRocketHitSound = false;
    engine::Vector2 pitchRandom{1.0f, 1.0f};
    engine::Handle<engine::AudioSource> audioSource;

protected:
    void OnEnable() override;
};

// On ocean hit particle templates: its sound object is active exactly when sound is on.
class BulletOceanHitEffect : public engine::Component {
public:
    engine::Handle<engine::AudioSource> audio;
    engine::Vector2 pitchRandom{1.0f, 1.0f};

protected:
    void Start() override;
};
