/*
 * Builds the ids and display names of buildings from one table indexed by the type's number. The
 * ids also form the names of the saved records, so changing one here detaches a building from its
 * saved field.
 */
#include "game/strategy/BuildingConfig.h"

#include <array>
#include <string_view>

namespace {

struct BuildingTypeNames {
    std::string_view id;
    std::string_view displayName;
};

// Entries stand in the order of StrategyBuildingType: EnergyFactory is 3 and reads entry 3,
// "energyFactory". A new type needs its entry at the matching position.
constexpr std::array<BuildingTypeNames, 10> TypeNames = {{
    {"commandCenter", "Command Center"},
    {"oilFactory", "Oil Facility"},
    {"metalFactory", "Metal Mine"},
    {"energyFactory", "Wind Farm"},
    {"airport", "Airport"},
    {"militaryWarehouse", "Military Warehouse"},
    {"oilPlatform", "Oil Platform"},
    {"defenceTower", "Defence Tower"},
    {"shopBuilding", "Shop"},
    {"armoryBuilding", "Armory"},
}};

// Gives null outside the table, which the callers turn into an empty string.
const BuildingTypeNames* NamesOf(StrategyBuildingType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(TypeNames.size())) return nullptr;
    return &TypeNames[static_cast<std::size_t>(index)];
}

} // namespace

std::string BuildingTypeId(StrategyBuildingType type) {
    const BuildingTypeNames* names = NamesOf(type);
    return names ? std::string(names->id) : std::string();
}

std::string BuildingTypeDisplayName(StrategyBuildingType type) {
    const BuildingTypeNames* names = NamesOf(type);
    return names ? std::string(names->displayName) : std::string();
}

// An unknown type still gets its number: with Number 1 the id becomes "_1".
std::string BuildingConfig::GetBuildingID() const {
    std::string id = BuildingTypeId(buildingType);
    if (numeratedBuilding) id.append("_").append(std::to_string(Number));
    return id;
}

std::string BuildingConfig::GetBuildingName() const {
    std::string name = BuildingTypeDisplayName(buildingType);
    if (numeratedBuilding) name.append(" ").append(std::to_string(Number));
    return name;
}

bool BuildingConfig::IsFactory() const {
    switch (buildingType) {
    case StrategyBuildingType::OilFactory:
    case StrategyBuildingType::MetalFactory:
    case StrategyBuildingType::EnergyFactory:
    case StrategyBuildingType::OilPlatform:
        return true;
    default:
        return false;
    }
}
