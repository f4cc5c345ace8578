#pragma once

#include "engine/scene/Component.h"

// Names a button for the onboarding, which can focus it and wait for its click.
class StrategyTutorialButton : public engine::Component {};
