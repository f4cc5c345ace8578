#include "game/modes/BaseManager.h"

#include "engine/scene/SceneObject.h"
#include "game/core/settings/BaseRemoteSettings.h"

bool BaseManager::IsBaseSystemActive() {
    return Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable;
}

void BaseManager::ShowBase() {
    if (engine::SceneObject* base = baseSceneObject.Get()) base->SetActive(true);
    if (engine::SceneObject* blur = blurContainer.Get()) blur->SetActive(false);
    // FIXME: the base scene's sky box and ambient light come with the render settings.
}

void BaseManager::HideBase() {
    if (engine::SceneObject* base = baseSceneObject.Get()) base->SetActive(false);
}
