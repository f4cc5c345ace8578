#pragma once

#include "game/core/combat/IWarriorBelonged.h"

namespace Modules::Common::Scripts {

// A part a gun owner carries and lists in its WarriorItems.
class IWarriorItem : public IWarriorBelonged {};

} // namespace Modules::Common::Scripts
