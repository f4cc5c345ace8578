/*
 * Turns a speedup size into text; a value such as 7 matches no case and gives "7".
 */
#include "game/records/StrategyData.h"

std::string SpeedupTypeName(SpeedupType type) {
    switch (type) {
    case SpeedupType::oneMin:
        return "oneMin";
    case SpeedupType::fiveMin:
        return "fiveMin";
    case SpeedupType::oneHour:
        return "oneHour";
    }
    return std::to_string(static_cast<int>(type));
}
