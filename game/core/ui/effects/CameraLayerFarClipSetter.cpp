/*
 * Hands the authored layer mask and cull distance to the battle camera service once, from Start.
 */
#include "game/core/ui/effects/CameraLayerFarClipSetter.h"

#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleCamera.h"

void CameraLayerFarClipSetter::Start() {
    GameServices::Get<IBattleCamera>().OverrideClipDistancesByLayers(layersToOverrideClipDistance,
                                                                     cullDistance);
}
