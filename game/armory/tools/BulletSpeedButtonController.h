#pragma once

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class InputField;
class Text;
} // namespace engine

struct BulletSpeedLevel {
    int UpgradePrice = 0;
    int Speed = 0;

    static constexpr auto Fields() {
        return engine::JsonFields<BulletSpeedLevel>(
            "BulletSpeedLevel", engine::Field("UpgradePrice", &BulletSpeedLevel::UpgradePrice),
            engine::Field("Speed", &BulletSpeedLevel::Speed));
    }
};

struct BulletSpeedLevelsConfig {
    int LevelCount = 0;
    BulletSpeedLevel StartValue;
    BulletSpeedLevel Increment;

    static constexpr auto Fields() {
        return engine::JsonFields<BulletSpeedLevelsConfig>(
            "BulletSpeedLevelsConfig", engine::Field("LevelCount", &BulletSpeedLevelsConfig::LevelCount),
            engine::Field("StartValue", &BulletSpeedLevelsConfig::StartValue),
            engine::Field("Increment", &BulletSpeedLevelsConfig::Increment));
    }
};

// What is left of a removed upgrade: the button still prices and counts levels of a bullet speed
// kept in the saved armory record, but the speed itself can no longer be applied. Applying it
// raises RemovedMessage; the button refuses an upgrade before it spends anything, and its start
// only logs the message.
class BulletSpeedButtonController : public engine::Component {
public:
    static constexpr const char* RemovedMessage = "ArmoryManager.Instance.BulletSpeed is removed from game.";
    static constexpr float CoinFlightSeconds = 0.65f;
    static constexpr int CoinFlightCopies = 150;
    static constexpr float CoinFlightGap = 0.002f;

    enum class State { NotEnoughCoins = 0, Upgradeable = 1, Max = 2 };

    // Authored
    BulletSpeedLevelsConfig _config;
    engine::Handle<engine::Text> _priceText;
    engine::Handle<engine::Text> _levelText;
    engine::Handle<engine::Image> _coinIcon;
    engine::Handle<engine::InputField> _manualSpeed;

    // The saved BulletSpeedLevel + 1; setting it does not save.
    int CurrentLevel() const;
    void SetCurrentLevel(int level);
    State CurrentState() const { return _state; }
    const BulletSpeedLevel& LevelModel() const { return _levelModel; }
    bool IsManual() const { return _isManual; }

    BulletSpeedLevel GetCurrentLevel() const;
    // Nothing when the manual entry was edited; otherwise the removed speed: RemovedMessage.
    void UpdateSpeedMultiplier();
    State CheckUpgradeable();
    void UpdateState();
    void TryUpgrade();
    void Upgrade();
    void SpawnCoins();
    void OnManualSpeedEdited(const std::string& text);

protected:
    void Start() override;

private:
    BulletSpeedLevel _levelModel;
    State _state = State::NotEnoughCoins;
    bool _isManual = false;
    bool _isPlayingAnimation = false;
    engine::SubscriptionSet subscriptions;
};
