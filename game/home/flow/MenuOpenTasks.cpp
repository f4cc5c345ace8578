/*
 * Builds and runs the list of steps that follow a return home. Build checks the remote switches
 * and feature states once and collects the entries in order; Run then makes and awaits each task
 * in turn. A task looks up its manager when it runs, not when the list is built, and skips that
 * manager's work if it is absent. With every optional feature off, the list is just CardUnlock and
 * ShopOffer.
 */
#include "game/home/flow/MenuOpenTasks.h"

#include <exception>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/armory/ArmoryManager.h"
#include "game/core/settings/CardSystemRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/settings/ShopRemoteSettings.h"
#include "game/modes/BaseAttackedPopup.h"
#include "game/modes/BaseManager.h"
#include "game/modes/DuelBattleManager.h"
#include "game/progression/DailyRewardsManager.h"
#include "game/progression/LeaderboardManager.h"
#include "game/progression/RewardManager.h"
#include "game/progression/ShopManager.h"

namespace {

using Brevanta::BattleGameplay::LevelRemoteSettings;

engine::Task<void> BaseBuildingTask() {
    // The base-building step was removed from the game; it must not hold back the tasks after it.
    engine::Log::Warning(MenuOpenTasks::BaseBuildingNotImplementedMessage);
    co_return;
}

engine::Task<void> LeaderboardTask() {
    if (LeaderboardManager* leaderboard = LeaderboardManager::Instance()) {
        const int stars = leaderboard->prevLevelCollectedStarsAmount;
        // The counter is cleared before the wait, so the same stars cannot be handed over twice.
        // With 3 stars, CollectStars gets 3 while the field already reads 0, even if the
        // collection fails later.
        leaderboard->prevLevelCollectedStarsAmount = 0;
        co_await leaderboard->CollectStars(stars);
    }
    // The duel popup comes after the stars have been collected; if CollectStars throws, it is not
    // tried on this return.
    if (DuelBattleManager* duel = DuelBattleManager::Instance()) duel->TryToShowPopup();
}

engine::Task<void> CardUnlockTask() {
    if (ArmoryManager* armory = ArmoryManager::Instance()) co_await armory->ShowUnlockedCardsSequence();
}

engine::Task<void> CardCollectTask() {
    if (RewardManager* rewards = RewardManager::Instance())
        co_await rewards->CheckForGameplayCollectedRewards({RewardedChestConfig::ChestType::gameplay, 0});
}

engine::Task<void> ShopOfferTask() {
    if (ShopManager* shop = ShopManager::Instance()) co_await shop->OnMenuOpen(false);
}

engine::Task<void> BaseAttackedPopupTask() {
    // Showing the popup is not awaited, so this task ends as soon as ShowPopup returns and the
    // list moves on.
    if (BaseAttackedPopup* popup = BaseAttackedPopup::Instance()) popup->ShowPopup();
    co_return;
}

engine::Task<void> DailyRewardsTask() {
    if (DailyRewardsManager* daily = DailyRewardsManager::Instance()) daily->Init();
    co_return;
}

} // namespace

std::vector<MenuOpenTasks::Entry> MenuOpenTasks::Build() {
    const LevelRemoteSettings& levels = LevelRemoteSettings::config;
    std::vector<Entry> tasks;
    if (BaseManager::IsBaseSystemActive()) tasks.push_back({"BaseBuilding", &BaseBuildingTask});
    if (levels.duelBattlesAvailable || levels.pvpModeAvailable)
        tasks.push_back({"Leaderboard", &LeaderboardTask});
    tasks.push_back({"CardUnlock", &CardUnlockTask});
    if (Brevanta::CardSystem::CardSystemRemoteSettings::config.cardSystemAvailable)
        tasks.push_back({"CardCollect", &CardCollectTask});
    tasks.push_back({"ShopOffer", &ShopOfferTask});
    const BaseAttackedPopup* popup = BaseAttackedPopup::Instance();
    // This state is read while the list is built, before any task has run. A popup planned by an
    // earlier task of the same list is therefore not picked up until the next Build.
    if (levels.pvpModeAvailable && popup != nullptr && popup->planedForShowing)
        tasks.push_back({"BaseAttackedPopup", &BaseAttackedPopupTask});
    const DailyRewardsManager* daily = DailyRewardsManager::Instance();
    if (Brevanta::Shop::ShopRemoteSettings::config.dailyRewardsAvailable && daily != nullptr &&
        daily->IsPendingForInitialization)
        tasks.push_back({"DailyRewards", &DailyRewardsTask});
    return tasks;
}

std::vector<std::string> MenuOpenTasks::Names(const std::vector<Entry>& tasks) {
    std::vector<std::string> names;
    names.reserve(tasks.size());
    for (const Entry& task : tasks)
        names.push_back(task.name);
    return names;
}

// The list is taken by value so that it lives in the coroutine itself. The caller passes a
// temporary, and a reference to it could dangle once the coroutine is suspended.
engine::Task<void> MenuOpenTasks::Run(std::vector<Entry> tasks) {
    for (Entry& task : tasks) {
        try {
            co_await task.run();
        } catch (const engine::OperationCanceled&) {
            // Cancellation ends the whole list, unlike other exceptions. If the second of five
            // tasks is cancelled, the last three do not run; if it merely fails, they do.
            throw;
        } catch (...) {
            engine::ReportException("menu-open task " + task.name, std::current_exception());
        }
    }
}
