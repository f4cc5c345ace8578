#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonFields.h"

// Text that may hold no value at all, saved as JSON null. Reading null clears it; any other
// non-string value is reported and leaves it as it was.
struct NullableTextConversion {
    engine::Json Write(const std::optional<std::string>& value) const;
    void Read(const engine::Json& json, std::optional<std::string>& value, engine::JsonReader& reader) const;
};

// The daily sign-in record, nested in the saved game. Dates are local "yyyy-MM-dd HH:mm:ss"
// text; a new record has no dates at all.
struct DailyRewardsData {
    std::optional<std::string> lastSignInDate;  // the last initialisation
    std::optional<std::string> firstSignInDate; // the first sign-in
    std::vector<int> collectedRewardDays;       // day numbers in the order collected, each once
    int signInsAmount = 0;

    bool operator==(const DailyRewardsData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<DailyRewardsData>(
            "DailyRewardsData",
            engine::Field("lastSignInDate", &DailyRewardsData::lastSignInDate, NullableTextConversion{}),
            engine::Field("firstSignInDate", &DailyRewardsData::firstSignInDate, NullableTextConversion{}),
            engine::Field("collectedRewardDays", &DailyRewardsData::collectedRewardDays),
            engine::Field("signInsAmount", &DailyRewardsData::signInsAmount));
    }
};
