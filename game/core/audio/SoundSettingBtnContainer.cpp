/*
 * Activates its own object from Start, with no other state or behaviour.
 */
#include "game/core/audio/SoundSettingBtnContainer.h"

#include "engine/scene/SceneObject.h"

void SoundSettingBtnContainer::Start() {
    Owner().SetActive(true);
}
