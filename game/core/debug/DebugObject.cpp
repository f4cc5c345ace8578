/*
 * Reads debug mode once, at start, so a later switch leaves the object as it is.
 */
#include "game/core/debug/DebugObject.h"

#include "engine/scene/SceneObject.h"
#include "game/core/debug/DebugTools.h"

void DebugObject::Start() {
    Owner().SetActive(DebugTools::IsDebugModeOn());
}
