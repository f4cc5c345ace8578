/*
 * Reads the audio setting once, in Awake, so a later change does not reach the object; without an
 * AudioManager the object stays on.
 */
#include "game/battle/enemies/AudioStateChecker.h"

#include "engine/scene/SceneObject.h"
#include "game/core/audio/AudioManager.h"

void AudioStateChecker::Awake() {
    const AudioManager* audio = AudioManager::Instance();
    if (audio != nullptr && !audio->isAudioEnabled) Owner().SetActive(false);
}
