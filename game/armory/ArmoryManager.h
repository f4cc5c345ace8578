#pragma once

#include <string>
#include <vector>

struct CardData;

// FIXME(stand-in): the armory manager issue replaces this with the real ArmoryManager (equipped
// cards by kind, their upgrade values, trials and skins). Until then the battle gets the
// default gun card: its id, the gun model it mounts and its saved record.
class ArmoryManager {
public:
    // One card stat at one level (CardConfig.FeatureValues).
    struct FeatureValues {
        float originalValue = 0.0f;
        float displayValue = 0.0f;
    };
    // The equipped card as the battle uses it.
    struct ArmoryCardInfo {
        std::string cardId;
        std::string gunModelTemplate; // the scene template of the card's gun model
        int upgradeLevel = 0;
    };

    static constexpr const char* DefaultGunCardId = "ciws";
    static constexpr const char* DefaultGunModelTemplate = "CannonTurret";
    static constexpr float DefaultGunFireRate = 6.5f; // shots per second at upgrade level 0

    static ArmoryCardInfo GetEquippedSystemCard();
    // The card's upgrade values at its level; element 0 is its fire rate.
    static std::vector<FeatureValues> GetEquippedSystemUpgrade();
    // The saved record of the equipped gun card; nullptr without a loaded saved game.
    static CardData* GetEquippedSystemCardData();
};
