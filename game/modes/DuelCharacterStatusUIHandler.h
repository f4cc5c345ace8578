#pragma once

#include "engine/scene/Component.h"

// One side's duel status block on the battle HUD.
// FIXME: progress, stamps and the profile card come with the duel HUD.
class DuelCharacterStatusUIHandler : public engine::Component {};
