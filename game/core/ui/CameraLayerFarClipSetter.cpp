#include "game/core/ui/CameraLayerFarClipSetter.h"

#include "game/core/ui/UIKitHooks.h"

void CameraLayerFarClipSetter::Start() {
    if (UIKitHooks::overrideBattleCameraClipDistances != nullptr)
        UIKitHooks::overrideBattleCameraClipDistances(layersToOverrideClipDistance, cullDistance);
}
