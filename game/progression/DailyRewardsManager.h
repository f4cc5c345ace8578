#pragma once

#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/json/JsonReader.h"
#include "game/core/base/MonoManager.h"

// One reward day of the calendar (authored).
// FIXME: the day's GameReward comes with the reward model.
struct DailySignInRewardWrapper {
    int dayNumberForRewarding = 0;
    int DayNumber() const { return dayNumberForRewarding; }
};

// In an asset a reward day is its day number.
template <> struct engine::JsonConverter<DailySignInRewardWrapper> {
    static Json Write(const DailySignInRewardWrapper& day) { return day.dayNumberForRewarding; }
    static void Read(const Json& json, DailySignInRewardWrapper& day, JsonReader& reader) {
        reader.Read(json, day.dayNumberForRewarding);
    }
};

// The daily sign-in calendar: the reward of day N can be collected once the player has signed
// in N times, each day once.
//
// Sign-ins: with the saved debug switch on, every start after the first counts one; with it
// off, a start on a later calendar day than the last sign-in counts one.
// FIXME: the rewards popup and the grants come with the reward view.
class DailyRewardsManager : public MonoManager<DailyRewardsManager> {
public:
    std::vector<DailySignInRewardWrapper> dailySignInRewardWrappers; // authored, display order
    static constexpr auto Fields() {
        return engine::JsonFields<DailyRewardsManager>(
            "DailyRewardsManager",
            engine::Field("dailySignInRewardWrappers", &DailyRewardsManager::dailySignInRewardWrappers));
    }
    // Set by the game flow when the start must wait for the menu-open tasks after a battle.
    bool IsPendingForInitialization = false;
    // A sign-in reward waits to be collected; set by Init, never cleared during the run.
    bool isPendingForReward = false;
    engine::Signal<> OnRewardCollected;

    // The start-of-game step: counts the sign-in, stamps the last sign-in with now and, when a
    // reward is waiting, sets isPendingForReward.
    void Init();
    bool IsPendingForReward() const { return isPendingForReward; }

    // Calendar
    int SignInsAmount() const;
    bool IsDailyRewardReached(int dayNumber) const;
    bool IsDailyRewardCollected(int dayNumber) const;
    void CollectedDailyReward(int dayNumber);
    bool IsThereAnySignInRewardPendingToBeCollected() const;
    bool AnyDailySignInRewardLeft() const;
    bool IsDailyRewardOpenButtonVisible() const;

    // Dates ("yyyy-MM-dd HH:mm:ss"); an empty last date stamps both dates with now first.
    std::string LastSignInDate();
    std::string FirstSignInDate();
    std::string FixLastSignInDateForCurrentMoment();
    // The calendar date of now is later than the date of the last sign-in.
    bool IsDayChanged();

private:
    void FixFirstSignInDateForCurrentMoment();
};
