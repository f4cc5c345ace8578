#pragma once

#include <string_view>

#include "engine/core/Result.h"
#include "engine/json/Json.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class SceneObject;
} // namespace engine

// A weapon template's sound and haptics, authored beside the weapon's values (both optional):
//   "sound":   {"kind": "OneShot", "oneShotSound": <source>}
//              {"kind": "Continuous", "entrySound": <source>, "midSound": <source>,
//               "outroSound": <source>, "midSoundStartDelay": s, "midSoundEndDelay": s}
//   "haptics": {"kind": "OneShot"} | {"kind": "Continuous", "hapticInterval": steps}
//              | {"kind": "HitDetector", "hapticInterval": steps, "lifetimeAfterRefresh": s}
//   <source>:  {"clip": name, "volume": v, "pitch": p, "loop": b} (all but the clip optional)
// Clips are named from the clip table (assets/audio/clips.json).
namespace WeaponFeedbackTemplate {

// The sections are well formed; an error naming the asset and the entry otherwise.
[[nodiscard]] engine::Status Check(const engine::Json& values, std::string_view assetName);
// Adds the sound and haptics components next to the weapon on its object, each source on a
// child of it named after the field. Call with values that passed Check.
void Build(engine::SceneObject& weaponObject, const engine::Json& values, std::string_view assetName);

// An authored source (named `name` in the error) is well formed.
[[nodiscard]] engine::Status CheckSource(const engine::Json& source, std::string_view assetName,
                                         std::string_view name);
// A source on a new child `name` of `parent`, set from an authored source: clip, volume, pitch
// and loop, never playing on its own. The clip comes from the current audio system's library; a
// clip the library lacks is logged with the asset and the source stays without one (without an
// audio system no clip is set).
engine::Handle<engine::AudioSource> BuildSource(engine::SceneObject& parent, const char* name,
                                                const engine::Json& source, std::string_view assetName);

} // namespace WeaponFeedbackTemplate
