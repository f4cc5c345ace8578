/*
 * Turns calls from the game into named events with key and value properties and passes them to the
 * SDK object that GameServices hands out. Most events take the path through Send, while the two
 * level notices and the benchmark result call the SDK directly. Event names and property keys are
 * plain literals here, so renaming one changes what the receiving side sees.
 */
#include "game/core/analytics/AnalyticEventsManager.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/sdk/Quenkit.h"
#include "game/core/services/GameServices.h"

void AnalyticEventsManager::Awake() {
    Owner().DontDestroyOnLoad();
}

// The properties arrive by value and are moved on, so a caller's braced list is built once and
// handed over.
void AnalyticEventsManager::Send(std::string_view eventName, engine::EventProperties properties) {
    GameServices::Sdk().SendCustomEvent(eventName, std::move(properties), std::string());
}

// Game notices

void AnalyticEventsManager::OnGameStarted(int levelNum) {
    GameServices::Sdk().NotifyGameStarted(std::to_string(levelNum));
}

// The level number travels as text, as in OnGameStarted, so level 7 is reported as "7" by both
// notices and the two can be matched.
void AnalyticEventsManager::OnGameFinished(int levelNum, bool isLevelCompleted) {
    const auto completion =
        isLevelCompleted ? engine::LevelCompletion::Completed : engine::LevelCompletion::NotCompleted;
    GameServices::Sdk().NotifyGameFinished(completion, 0, std::to_string(levelNum));
}

// Armory

void AnalyticEventsManager::CardEquipEvent(const std::string& eventName, const std::string& cardName) {
    Send(eventName, {{"cardName", cardName}});
}

void AnalyticEventsManager::CardPurchaseEvent(const std::string& eventName, const std::string& cardName) {
    Send(eventName, {{"cardName", cardName}});
}

void AnalyticEventsManager::CardUpgradeEvent(const std::string& cardName, int upgradeLevel) {
    Send("cardUpgrade", {{"cardName", cardName}, {"upgradeLevel", upgradeLevel}});
}

// Start-up benchmark

void AnalyticEventsManager::BenchmarkResultEvent(const std::string& selectedQualityTier) {
    // Goes around Send because Send has no way to leave the properties and the event type out;
    // here both are passed as absent.
    GameServices::Sdk().SendCustomEvent("benchmark_" + selectedQualityTier, std::nullopt, std::nullopt);
}

// Strategy layer (the building events are in AnalyticEventsManager_Strategy.cpp)

void AnalyticEventsManager::TutorialStepCompleteEvent(int index) {
    Send("tutorialStepCompleted", {{"stepIndex", index}});
}

void AnalyticEventsManager::EnemyAttackStartedEvent(int attackIndex) {
    Send("enemyAttackStarted", {{"attackIndex", attackIndex}});
}

void AnalyticEventsManager::EnemyAttackClaimedEvent(int attackIndex) {
    Send("enemyAttackClaimed", {{"attackIndex", attackIndex}});
}

void AnalyticEventsManager::QuestCollectedEvent(int questIndex) {
    Send("questCollected", {{"questIndex", questIndex}});
}
