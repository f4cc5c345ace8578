#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/QuenkitTypes.h"
#include "game/core/base/MonoManager.h"

class IAnalyticsBuilding;
enum class SpeedupType;

// The one place where the game's analytics events are named and their properties put
// together; everything goes to the publisher SDK. Keeps no state; survives scene loads.
class AnalyticEventsManager : public MonoManager<AnalyticEventsManager> {
public:
    // Game notices
    void OnGameStarted(int levelNum);
    void OnGameFinished(int levelNum, bool isLevelCompleted);

    // Armory
    // eventName: "GunEquip", "MissileEquip", ... or the same followed by "Trial".
    void CardEquipEvent(const std::string& eventName, const std::string& cardName);
    // eventName: "GunPurchase", "MissilePurchase", ...
    void CardPurchaseEvent(const std::string& eventName, const std::string& cardName);
    void CardUpgradeEvent(const std::string& cardName, int upgradeLevel);

    // Start-up benchmark: "benchmark_" followed by the tier name, with no properties at all.
    void BenchmarkResultEvent(const std::string& selectedQualityTier);

    // Strategy layer
    void BuildingBuildEvent(const IAnalyticsBuilding& building);
    void BuildingUpgradeEvent(const IAnalyticsBuilding& building);
    void FinishNowUsedEvent(const IAnalyticsBuilding& building);
    void SpeedupUsedEvent(const IAnalyticsBuilding& building, SpeedupType speedupType, int amount);
    void TutorialStepCompleteEvent(int index);
    void EnemyAttackStartedEvent(int attackIndex);
    void EnemyAttackClaimedEvent(int attackIndex);
    void QuestCollectedEvent(int questIndex);

protected:
    void Awake() override;

private:
    // A custom event with the empty event type the game sends with its own events.
    static void Send(std::string_view eventName, engine::EventProperties properties);
};
