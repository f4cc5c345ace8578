/*
 * Checks calendar arithmetic, comparison and the text form of DateTime against known dates, then
 * the replaceable DeviceClock. The DateTime tests work on plain values and share nothing, while
 * the clock test changes the static current clock and has to put it back.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include "engine/time/DeviceClock.h"

using namespace engine;

TEST(DateTime, ConvertsToAndFromSecondsSinceAnEpoch) {
    const DateTime epoch = DateTime::Of(2024, 1, 1);
    struct Case {
        DateTime value;
        std::int64_t seconds; // since 2024-01-01 00:00:00
    };
    // March 1 is day 60 because January has 31 days and February 29. The case before the epoch
    // gives -1, so converting back has to borrow from the previous day instead of rounding towards
    // zero.
    const Case cases[] = {
        {DateTime::Of(2024, 1, 1), 0},
        {DateTime::Of(2024, 1, 1, 0, 0, 1), 1},
        {DateTime::Of(2024, 1, 2), 86400},
        {DateTime::Of(2024, 3, 1), 60 * 86400}, // 2024 is a leap year
        {DateTime::Of(2025, 1, 1), 366 * 86400},
        {DateTime::Of(2023, 12, 31, 23, 59, 59), -1},
        {DateTime::Of(2024, 2, 29, 12, 30, 15), 59 * 86400 + 12 * 3600 + 30 * 60 + 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(c.value.SecondsSince(epoch), c.seconds);
        EXPECT_EQ(DateTime::FromSecondsSince(epoch, c.seconds), c.value);
    }
    EXPECT_EQ(DateTime::Of(1970, 1, 1).ToUnixSeconds(), 0);
    // 54 years of 365 days plus 13 leap days are 19723 days, times 86400.
    EXPECT_EQ(DateTime::Of(2024, 1, 1).ToUnixSeconds(), 1704067200);
    EXPECT_EQ(DateTime::FromUnixSeconds(-1), DateTime::Of(1969, 12, 31, 23, 59, 59));
}

TEST(DateTime, AddsSecondsAcrossMonthAndYearEnds) {
    EXPECT_EQ(DateTime::Of(2023, 12, 31, 23, 59, 30).AddSeconds(45), DateTime::Of(2024, 1, 1, 0, 0, 15));
    EXPECT_EQ(DateTime::Of(2024, 2, 28, 12).AddDays(1), DateTime::Of(2024, 2, 29, 12));
    EXPECT_EQ(DateTime::Of(2023, 2, 28, 12).AddDays(1), DateTime::Of(2023, 3, 1, 12));
    EXPECT_EQ(DateTime::Of(2024, 3, 1).AddSeconds(-1), DateTime::Of(2024, 2, 29, 23, 59, 59));
}

TEST(DateTime, DayOfWeekAndDateOnlyComparison) {
    EXPECT_EQ(DateTime::Of(2024, 1, 1).Weekday(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::Of(1970, 1, 1).Weekday(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime::Of(2000, 2, 29).Weekday(), DayOfWeek::Tuesday);
    // Four days before 1970-01-01, so a weekday taken from a day count has to cope with a negative
    // count.
    EXPECT_EQ(DateTime::Of(1969, 12, 28).Weekday(), DayOfWeek::Sunday);

    const DateTime morning = DateTime::Of(2024, 5, 10, 8);
    const DateTime evening = DateTime::Of(2024, 5, 10, 22);
    EXPECT_TRUE(DateTime::SameDate(morning, evening));
    EXPECT_EQ(DateTime::CompareDate(morning, evening), std::strong_ordering::equal);
    // Only two hours apart, but on different dates.
    EXPECT_EQ(DateTime::CompareDate(evening, DateTime::Of(2024, 5, 11)), std::strong_ordering::less);
    EXPECT_LT(morning, evening);
    EXPECT_EQ(evening.Date(), DateTime::Of(2024, 5, 10));
}

TEST(DateTime, FormatsAndParsesTheSavedForm) {
    EXPECT_EQ(DateTime::Of(2024, 1, 2, 3, 4, 5).ToString(), "2024-01-02 03:04:05");
    // Parse returns an optional, and an empty one never equals a value, so a failed parse fails
    // this check too.
    EXPECT_EQ(DateTime::Parse("2024-01-02 03:04:05"), DateTime::Of(2024, 1, 2, 3, 4, 5));
    EXPECT_EQ(DateTime::Parse("2024-02-29 23:59:59"), DateTime::Of(2024, 2, 29, 23, 59, 59));

    // Several of these have the right 19 characters and must fail on content alone: a letter or
    // sign in a number, a wrong separator, or a day its month does not have.
    const char* rejected[] = {
        "",
        "2024-01-02",
        "2024-01-02 03:04",
        "2024-01-02T03:04:05",
        "2024-1-02 03:04:05",
        "2024-01-02 03:04:05 ",
        " 2024-01-02 03:04:05",
        "2024-13-01 00:00:00",
        "2024-00-10 00:00:00",
        "2023-02-29 00:00:00",
        "2024-04-31 00:00:00",
        "2024-01-01 24:00:00",
        "2024-01-01 00:60:00",
        "2024-01-01 00:00:60",
        "2024-01-01 0a:00:00",
        "+024-01-01 00:00:00",
    };
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::Parse(text).has_value());
    }
}

TEST(DeviceClock, ManualClockIsSetAndAdvancedAndCanBeInstalled) {
    ManualDeviceClock manual(DateTime::Of(2024, 6, 1, 12));
    manual.AdvanceSeconds(90);
    EXPECT_EQ(manual.Now(), DateTime::Of(2024, 6, 1, 12, 1, 30));
    manual.Set(DateTime::Of(2030, 1, 1));
    EXPECT_EQ(manual.Now(), DateTime::Of(2030, 1, 1));

    // The installed clock is a local object, so it must be uninstalled before the test returns.
    // EXPECT checks do not leave the function on failure, so the reset below is still reached.
    DeviceClock::SetCurrent(&manual);
    EXPECT_EQ(DeviceClock::Current().Now(), DateTime::Of(2030, 1, 1));
    DeviceClock::SetCurrent(nullptr);
    EXPECT_TRUE(DeviceClock::Current().Now().IsValid()); // the system clock again
    EXPECT_NE(dynamic_cast<SystemDeviceClock*>(&DeviceClock::Current()), nullptr);
}
