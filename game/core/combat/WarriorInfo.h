#pragma once

#include <cstdint>
#include <string>

namespace Modules::Common::Scripts {

// Identifies a gun owner: its side and the name used in diagnostics. Authored on the owner,
// never changed at run time.
struct WarriorInfo {
    enum class WarriorType : std::int32_t { Player = 0, NPC = 1 };

    WarriorInfo() = default;
    WarriorInfo(WarriorType warriorType, std::string keyName);

    bool IsPlayer() const { return TypeOfWarrior == WarriorType::Player; }
    bool IsNPC() const { return TypeOfWarrior == WarriorType::NPC; }

    WarriorType TypeOfWarrior = WarriorType::Player;
    std::string KeyName;
};

} // namespace Modules::Common::Scripts
