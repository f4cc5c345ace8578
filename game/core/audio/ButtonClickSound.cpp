/*
 * Subscribes to the button next to it on waking and forwards each click to the current
 * AudioManager; without either, it stays silent.
 */
#include "game/core/audio/ButtonClickSound.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/audio/AudioManager.h"

void ButtonClickSound::Awake() {
    if (engine::Button* button = GetComponent<engine::Button>())
        buttonClick = button->OnClick().Subscribe([this] { ButtonSound(); });
}

void ButtonClickSound::ButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound();
}
