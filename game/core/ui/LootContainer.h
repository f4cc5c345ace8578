#pragma once

#include "engine/scene/Component.h"

// Marks a scene object that holds loot; it has no behaviour of its own.
class LootContainer : public engine::Component {};
