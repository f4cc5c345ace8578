/*
 * Runs the shared saved-record checks on FortuneWheelData, given its new-record text and a filled
 * record.
 */
#include "game/records/FortuneWheelData.h"

#include <string_view>

#include <gtest/gtest.h>

#include "tests/game/records/SavedRecordChecks.h"

template <> struct SavedRecordCase<FortuneWheelData> {
    static constexpr std::string_view NewText =
        R"({"lastFreeSpinDateTime":"","rvSpinsFinishedDateTime":"","rvSpinsLeft":-1})";
    // Zero counts as filled for rvSpinsLeft, because a new record holds -1.
    static FortuneWheelData Filled() { return {"2024-05-01 23:50:00", "2024-05-01 10:00:00", 0}; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(FortuneWheel, SavedRecord, ::testing::Types<FortuneWheelData>);
