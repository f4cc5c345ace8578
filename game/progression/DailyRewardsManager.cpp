#include "game/progression/DailyRewardsManager.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "game/core/save/DataManager.h"
#include "game/core/time/DateTimeManager.h"
#include "game/records/DailyRewardsData.h"
#include "game/records/GameData.h"
#include "game/records/SmallRecords.h"

namespace {

DataManager& Data() {
    DataManager* data = DataManager::Instance();
    engine::Require(data != nullptr, "DailyRewardsManager: no DataManager holds the saved game");
    return *data;
}

DailyRewardsData& Record() {
    return Data().GameData().dailyRewardsData;
}

} // namespace

void DailyRewardsManager::Init() {
    IsPendingForInitialization = false;
    DailyRewardsData& record = Record();
    if (!record.firstSignInDate || record.firstSignInDate->empty()) {
        engine::Log::Info(LastSignInDate());
    } else if (Data().DebugData().DebugMode || IsDayChanged()) {
        record.signInsAmount += 1;
        Data().SaveGameData();
    }
    // FIXME: DailySignInRewardsGameView.Init(dailySignInRewardWrappers) with the rewards popup.
    FixLastSignInDateForCurrentMoment();
    if (IsThereAnySignInRewardPendingToBeCollected()) {
        isPendingForReward = true;
        // FIXME: show the rewards popup with a 0.5 s fade.
    }
}

int DailyRewardsManager::SignInsAmount() const {
    return Record().signInsAmount;
}

bool DailyRewardsManager::IsDailyRewardReached(int dayNumber) const {
    return SignInsAmount() >= dayNumber;
}

bool DailyRewardsManager::IsDailyRewardCollected(int dayNumber) const {
    const std::vector<int>& days = Record().collectedRewardDays;
    return std::find(days.begin(), days.end(), dayNumber) != days.end();
}

void DailyRewardsManager::CollectedDailyReward(int dayNumber) {
    if (!IsDailyRewardCollected(dayNumber)) Record().collectedRewardDays.push_back(dayNumber);
    Data().SaveGameData();
    OnRewardCollected.Emit();
}

bool DailyRewardsManager::IsThereAnySignInRewardPendingToBeCollected() const {
    return std::any_of(dailySignInRewardWrappers.begin(), dailySignInRewardWrappers.end(),
                       [this](const DailySignInRewardWrapper& day) {
                           return IsDailyRewardReached(day.DayNumber()) &&
                                  !IsDailyRewardCollected(day.DayNumber());
                       });
}

bool DailyRewardsManager::AnyDailySignInRewardLeft() const {
    return std::any_of(
        dailySignInRewardWrappers.begin(), dailySignInRewardWrappers.end(),
        [this](const DailySignInRewardWrapper& day) { return !IsDailyRewardCollected(day.DayNumber()); });
}

bool DailyRewardsManager::IsDailyRewardOpenButtonVisible() const {
    return SignInsAmount() > 0 && AnyDailySignInRewardLeft();
}

void DailyRewardsManager::FixFirstSignInDateForCurrentMoment() {
    const std::string now = DateTimeManager::GetNowInStringFormat();
    DailyRewardsData& record = Record();
    record.firstSignInDate = now;
    record.lastSignInDate = now;
    Data().SaveGameData();
}

std::string DailyRewardsManager::LastSignInDate() {
    DailyRewardsData& record = Record();
    if (!record.lastSignInDate || record.lastSignInDate->empty()) FixFirstSignInDateForCurrentMoment();
    return *record.lastSignInDate;
}

std::string DailyRewardsManager::FirstSignInDate() {
    DailyRewardsData& record = Record();
    if (!record.firstSignInDate || record.firstSignInDate->empty()) FixFirstSignInDateForCurrentMoment();
    return *record.firstSignInDate;
}

std::string DailyRewardsManager::FixLastSignInDateForCurrentMoment() {
    const std::string now = DateTimeManager::GetNowInStringFormat();
    Record().lastSignInDate = now;
    Data().SaveGameData();
    return now;
}

bool DailyRewardsManager::IsDayChanged() {
    const engine::DateTime now = DateTimeManager::GetNow();
    const std::optional<engine::DateTime> last =
        DateTimeManager::TryParseDateTimeFromString(LastSignInDate());
    if (!last) return false;
    return std::tie(now.year, now.month, now.day) > std::tie(last->year, last->month, last->day);
}
