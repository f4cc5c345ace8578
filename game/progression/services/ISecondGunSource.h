#pragma once

#include <optional>
#include <string>

// The second gun card as the gun unlock progress reads it.
struct SecondGunInfo {
    std::string icon; // sprite of the card
    std::string name; // localized name
    bool isUnlocked = false;
    int unlockLevel = 0; // the total level that unlocks it
};

// Home answers it from ArmoryManager.GetSecondGunConfig, IsSecondGunUnlocked and
// GetSecondGunUnlockLevel (ArmorySecondGunBridge). The null source has no second gun, so the
// widget stays hidden.
class ISecondGunSource {
public:
    virtual ~ISecondGunSource() = default;

    virtual std::optional<SecondGunInfo> SecondGun() const = 0;
};
