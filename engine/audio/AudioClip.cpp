/*
 * Builds a clip and checks its length last, so the failure message can already read the stored
 * name.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Require.h"

namespace engine {

AudioClip::AudioClip(std::string clipName, float lengthSeconds)
    : name(std::move(clipName)), length(lengthSeconds) {
    Require(std::isfinite(lengthSeconds) && lengthSeconds >= 0.0f,
            [&] { return "AudioClip " + name + " needs a finite, non-negative length"; });
}

} // namespace engine
