#include "game/progression/GunUnlockProgress.h"

#include "engine/scene/SceneObject.h"
#include "game/core/settings/BaseRemoteSettings.h"

void GunUnlockProgress::Initialize() {
    const bool hidden = Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable;
    Owner().SetActive(!hidden);
}
