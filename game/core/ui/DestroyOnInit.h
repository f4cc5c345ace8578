#pragma once

#include "engine/scene/Component.h"

// Marker on scene objects; nothing looks for it.
class DestroyOnInit : public engine::Component {};
