#pragma once

#include "engine/scene/Component.h"

// Developer button that deletes the saved progress and quits; acts only in debug mode.
class DebugResetData : public engine::Component {
public:
    void ResetData();
};
