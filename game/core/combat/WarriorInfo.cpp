/*
 * Builds a WarriorInfo, taking the name by value and moving it into KeyName.
 */
#include "game/core/combat/WarriorInfo.h"

#include <utility>

namespace Modules::Common::Scripts {

WarriorInfo::WarriorInfo(WarriorType warriorType, std::string keyName)
    : TypeOfWarrior(warriorType), KeyName(std::move(keyName)) {}

} // namespace Modules::Common::Scripts
