#pragma once

#include "engine/scene/Component.h"

// Marker on UI objects; nothing looks for it.
class IgnoreUIPrevention : public engine::Component {};
