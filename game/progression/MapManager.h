#pragma once

#include "game/core/base/MonoManager.h"

// The mission map of the home screen.
//
// FIXME: the map pages, level buttons and path come with the mission map feature.
class MapManager : public MonoManager<MapManager> {
public:
    int currentLevelIndex = 0;  // the saved total level number the map was laid out for

    // Lays the map out for the current total level.
    void Initialize();
};
