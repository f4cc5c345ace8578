/*
 * Prices and displays the bullet speed level and runs the purchase of the next one. The saved
 * level gives _levelModel, the model's price and the player's coins give _state, and _state
 * decides the colours and whether TryUpgrade goes on. Coin changes refresh the display through a
 * subscription made in Start. _levelModel is a cached value, so it has to be recomputed after each
 * level change and before UpdateState.
 */
#include "game/armory/tools/BulletSpeedButtonController.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/armory/services/ArmoryServices.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/save/DataManager.h"
#include "game/records/ArmoryData.h"
#include "game/records/GameData.h"

namespace {

// Gives the manager only once its game data is loaded, so callers need a single null test before
// reading the record.
DataManager* Data() {
    DataManager* data = DataManager::Instance();
    return data != nullptr && data->IsGameDataLoaded() ? data : nullptr;
}

} // namespace

int BulletSpeedButtonController::CurrentLevel() const {
    const DataManager* data = Data();
    // The record counts from zero and the button from one: a saved 0 is shown as level 1. Without
    // loaded data the level is also 1.
    return data != nullptr ? data->GameData().armoryData.BulletSpeedLevel + 1 : 1;
}

void BulletSpeedButtonController::SetCurrentLevel(int level) {
    // Without loaded data the new level is dropped silently.
    if (DataManager* data = Data()) data->GameData().armoryData.BulletSpeedLevel = level - 1;
}

void BulletSpeedButtonController::Start() {
    // The callbacks hold a handle instead of this, so a call that comes after the button is gone
    // finds null and does nothing.
    const engine::Handle<BulletSpeedButtonController> self(this);
    if (engine::InputField* input = _manualSpeed.Get())
        subscriptions += input->OnEndEdit().Subscribe([self](const std::string& text) {
            if (BulletSpeedButtonController* button = self.Get()) button->OnManualSpeedEdited(text);
        });
    // Must come before UpdateState, which takes the price from the model.
    _levelModel = GetCurrentLevel();
    if (DataManager* data = DataManager::Instance())
        subscriptions += data->OnCoinsUpdate.Subscribe([self](int /*coins*/) {
            if (BulletSpeedButtonController* button = self.Get()) button->UpdateState();
        });
    UpdateState();
    // The removed speed cannot be applied; at start that is reported, not raised.
    if (!_isManual) engine::Log::Error(RemovedMessage);
}

void BulletSpeedButtonController::OnManualSpeedEdited(const std::string& /*text*/) {
    // Set before the throw, so the flag stays on: from then on UpdateSpeedMultiplier returns
    // quietly and Upgrade passes its first check.
    _isManual = true;
    throw std::runtime_error(RemovedMessage);
}

BulletSpeedLevel BulletSpeedButtonController::GetCurrentLevel() const {
    // Level 1 costs exactly the start value. With a start price of 100 and an increment of 50,
    // level 3 has two steps and costs 200.
    const int steps = CurrentLevel() - 1;
    return BulletSpeedLevel{_config.StartValue.UpgradePrice + _config.Increment.UpgradePrice * steps,
                            _config.StartValue.Speed + _config.Increment.Speed * steps};
}

void BulletSpeedButtonController::UpdateSpeedMultiplier() {
    if (_isManual) return;
    throw std::runtime_error(RemovedMessage);
}

BulletSpeedButtonController::State BulletSpeedButtonController::CheckUpgradeable() {
    // Reaching LevelCount is enough: with a count of 5, level 5 is already Max. Once set, Max is
    // kept, because the second branch is not entered from it.
    if (CurrentLevel() >= _config.LevelCount) {
        _state = State::Max;
    } else if (_state != State::Max) {
        const DataManager* data = Data();
        _state = data != nullptr && data->GetCoinsAmount() >= _levelModel.UpgradePrice
                     ? State::Upgradeable
                     : State::NotEnoughCoins;
    }
    return _state;
}

void BulletSpeedButtonController::UpdateState() {
    CheckUpgradeable();
    engine::Text* price = _priceText.Get();
    if (price != nullptr) price->SetText(engine::Str(_levelModel.UpgradePrice));
    if (engine::Text* level = _levelText.Get()) level->SetText(engine::Str(CurrentLevel()));
    if (engine::Image* coin = _coinIcon.Get()) coin->Owner().SetActive(_state != State::Max);
    // The level text and coin icon are already updated by now, so a button without a price text
    // still shows those.
    if (price == nullptr) return;
    switch (_state) {
    case State::Max:
        price->SetText("MAX");
        price->SetColor(engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f});
        break;
    case State::Upgradeable:
        price->SetColor(engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
        break;
    case State::NotEnoughCoins:
        price->SetColor(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
        break;
    }
}

void BulletSpeedButtonController::TryUpgrade() {
    // The state is the one from the last UpdateState, but the coins are read again below, so a
    // stale Upgradeable does not let an unaffordable upgrade through. A running coin flight blocks
    // further presses.
    if (_state == State::Max || _isPlayingAnimation) return;
    const DataManager* data = Data();
    if (data == nullptr || data->GetCoinsAmount() < _levelModel.UpgradePrice) {
        engine::Log::Info("Not enough coins");
        return;
    }
    Upgrade();
}

void BulletSpeedButtonController::Upgrade() {
    // The speed would be applied after paying; since it cannot be, nothing is spent or raised.
    if (!_isManual) throw std::runtime_error(RemovedMessage);
    DataManager* data = Data();
    if (data == nullptr) return;
    // The model still holds the old level's price here. It is refreshed only after the level is
    // raised, so the player pays the price that was shown.
    data->UpdateCoinsAmount(-_levelModel.UpgradePrice);
    SetCurrentLevel(CurrentLevel() + 1);
    _levelModel = GetCurrentLevel();
    // Does not throw here, since the check at the top lets only the manual case come this far.
    UpdateSpeedMultiplier();
    UpdateState();
    SpawnCoins();
}

void BulletSpeedButtonController::SpawnCoins() {
    engine::Image* coin = _coinIcon.Get();
    if (coin == nullptr) return;
    // Set only after the icon check: without an icon there is no flight whose end would clear the
    // flag, and TryUpgrade would stay blocked.
    _isPlayingAnimation = true;
    const engine::Handle<BulletSpeedButtonController> self(this);
    CurrencyFlight flight;
    flight.currency = CurrencyType::Coin;
    flight.startWorldPosition = ArmoryServices::HomeScreen().MapCoinCounterPosition();
    flight.parent = engine::Handle<engine::Transform>(&coin->Owner().GetTransform());
    flight.copies = CoinFlightCopies;
    // One random value serves both sides, so the coins start square.
    const float r = engine::Random::Range(50.0f, 150.0f);
    flight.startSize = {r, r};
    // With a plain transform, endSize keeps its default.
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&coin->Owner().GetTransform()))
        flight.endSize = rect->SizeDelta();
    flight.time = CoinFlightSeconds;
    flight.delayBetweenCopies = CoinFlightGap;
    flight.onEachLanded = [] {
        if (HapticManager* haptics = HapticManager::Instance()) haptics->DoLightHaptic();
    };
    // Landing of the whole flight reopens the button for TryUpgrade.
    flight.onComplete = [self] {
        if (BulletSpeedButtonController* button = self.Get()) button->_isPlayingAnimation = false;
    };
    ArmoryServices::HomeScreen().FlyCurrencyIcons(std::move(flight));
}
