#pragma once

#include "engine/scene/Component.h"

// Marks the route objects of a unit; it has no behaviour.
class AircraftRouteController : public engine::Component {};
