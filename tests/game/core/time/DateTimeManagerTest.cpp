/*
 * Checks the date arithmetic behind stored timers: a start time is kept as text, and elapsed or
 * remaining seconds come from comparing it with the device clock, which the tests set and advance
 * by hand. There are two kinds of time, date text and a count of seconds since the start of 2024,
 * and they differ in when a timer counts as over. Text is read by a strict parser for the stored
 * form and by a lenient one for other common forms. Stored text that cannot be read must yield no
 * time and one warning, not an exception.
 */
#include "game/core/time/DateTimeManager.h"

#include <limits>
#include <stdexcept>

#include "tests/game/support/GameTest.h"

namespace {

using engine::DateTime;

class DateTimeManagerTest : public GameTest {
protected:
    // Takes the strict stored form only; other text makes the parser throw and fails the test.
    void SetNow(const char* text) { deviceClock.Set(DateTimeManager::ParseDateTimeFromString(text)); }
    std::vector<std::string> Warnings() const { return logCapture.Messages(engine::LogLevel::Warning); }
};

TEST(DateTimeManagerText, SecondsToStringByRange) {
    struct Case {
        int seconds;
        const char* text;
    };
    // The form changes with the size: minutes and seconds below 3600, hours added from 3600 and
    // days from 86400. For 183907 two days take 172800, leaving 11107, which is 3 h, 5 min and 7
    // s. Zero and negative values give 00:00 and never a minus sign.
    const Case cases[] = {
        {1, "00:01"},           {59, "00:59"},           {307, "05:07"},      {3599, "59:59"},
        {3600, "01:00:00"},     {11107, "03:05:07"},     {86399, "23:59:59"}, {86400, "1d 00:00:00"},
        {90061, "1d 01:01:01"}, {183907, "2d 03:05:07"}, {0, "00:00"},        {-5, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DateTimeManager::SecondsToString(c.seconds), c.text);
    }
}

TEST_F(DateTimeManagerTest, NowIsTheDeviceClockInTheStoredForm) {
    SetNow("2024-02-29 23:59:59");
    EXPECT_EQ(DateTimeManager::GetNow(), DateTime::Of(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(DateTimeManager::GetCurrentDateTime(), DateTimeManager::GetNow());
    EXPECT_EQ(DateTimeManager::GetNowInStringFormat(), "2024-02-29 23:59:59");
    EXPECT_EQ(DateTimeManager::GetCurrentDateTimeString(), "2024-02-29 23:59:59");
    EXPECT_EQ(DateTimeManager::GetCurrentDateTimeAsString(), "2024-02-29 23:59:59");
    // Single digits are padded with zeros, which the strict parser needs to read the text back.
    EXPECT_EQ(DateTimeManager::GetDateTimeString(DateTime::Of(2024, 1, 2, 3, 4, 5)), "2024-01-02 03:04:05");
}

TEST_F(DateTimeManagerTest, ElapsedSecondsAcrossMidnightMonthAndYearEnds) {
    struct Case {
        const char* start;
        const char* now;
        int elapsed;
    };
    // Elapsed is now minus start and keeps its sign, so a start 30 s in the future gives -30 and
    // not 0.
    const Case cases[] = {
        {"2024-05-01 10:00:00", "2024-05-01 10:00:00", 0},
        {"2024-01-31 23:59:50", "2024-02-01 00:00:10", 20},
        {"2024-02-28 23:00:00", "2024-03-01 01:00:00", 26 * 3600}, // leap year
        {"2023-02-28 23:00:00", "2023-03-01 01:00:00", 2 * 3600},
        {"2024-04-30 12:00:00", "2024-05-01 12:00:00", 86400},
        {"2024-12-31 23:59:59", "2025-01-01 00:00:00", 1},
        {"2024-05-01 10:00:30", "2024-05-01 10:00:00", -30}, // the start lies ahead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        SetNow(c.now);
        EXPECT_EQ(DateTimeManager::GetElapsedSeconds(c.start), c.elapsed);
        // The overload that takes a DateTime must agree with the one that takes text.
        EXPECT_EQ(DateTimeManager::GetElapsedSeconds(DateTimeManager::ParseDateTimeFromString(c.start)),
                  c.elapsed);
    }
}

TEST_F(DateTimeManagerTest, ElapsedSecondsStayWithinInt) {
    SetNow("2024-05-01 10:00:00");
    // About 2023 years is some 64 billion seconds, far more than an int holds. The result has to
    // stop at the limit; wrapping round could turn a very old start into one in the future.
    EXPECT_EQ(DateTimeManager::GetElapsedSeconds("0001-01-01 00:00:00"), std::numeric_limits<int>::max());
    EXPECT_EQ(DateTimeManager::GetElapsedSeconds("9999-12-31 23:59:59"), std::numeric_limits<int>::min());
}

TEST_F(DateTimeManagerTest, DayDifferenceCountsFractionsAcrossMonthEnds) {
    struct Case {
        const char* first;
        const char* second;
        float days;
    };
    // The result is first minus second, in days. From 28 February 2024 at 00:00 to 1 March at
    // 12:00 there are two whole days, the 28th and the 29th, and half a day, so 2.5, or -2.5 with
    // the arguments swapped.
    const Case cases[] = {
        {"2024-03-01 12:00:00", "2024-02-28 00:00:00", 2.5f},
        {"2024-02-28 00:00:00", "2024-03-01 12:00:00", -2.5f},
        {"2023-03-01 00:00:00", "2023-02-28 00:00:00", 1.0f},
        {"2025-01-01 06:00:00", "2024-12-31 18:00:00", 0.5f},
        {"2024-05-01 10:00:00", "2024-05-01 10:00:00", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_FLOAT_EQ(DateTimeManager::GetDayDifference(c.first, c.second), c.days);
    }
}

TEST(DateTimeManagerDifference, HoursAndSpanAreTheSameEitherWay) {
    const DateTime a = DateTime::Of(2024, 5, 1, 10, 0, 0);
    const DateTime b = DateTime::Of(2024, 5, 2, 13, 30, 0);
    // From 10:00 to 13:30 the next day is 27.5 hours, or 99000 seconds. Unlike GetDayDifference,
    // these two drop the sign.
    EXPECT_EQ(DateTimeManager::GetDifferenceInTimeSpan(a, b), std::chrono::seconds(99000));
    EXPECT_EQ(DateTimeManager::GetDifferenceInTimeSpan(b, a), std::chrono::seconds(99000));
    EXPECT_FLOAT_EQ(DateTimeManager::GetDifferenceInHours(a, b), 27.5f);
    EXPECT_FLOAT_EQ(DateTimeManager::GetDifferenceInHours(b, a), 27.5f);
    EXPECT_FLOAT_EQ(DateTimeManager::GetDifferenceInHours(a, a), 0.0f);
}

TEST_F(DateTimeManagerTest, TimeLeftOfAStoredStart) {
    struct Case {
        int secondsAgo;
        int required;
        bool isTimeLeft;
        int seconds;
        float fill;
        const char* text;
    };
    // Seconds is required minus elapsed, and fill is seconds divided by required: 60 - 15 = 45 and
    // 45 / 60 = 0.75. Neither is clamped, so an overdue timer gives a negative fill and a clock
    // set back gives one above 1, which a caller drawing a bar must expect. At exactly 0 s the
    // timer is over, and its text is empty, not 00:00.
    const Case cases[] = {
        {15, 60, true, 45, 0.75f, "00:45"},
        {0, 60, true, 60, 1.0f, "01:00"},
        {60, 60, false, 0, 0.0f, ""},
        {100, 60, false, -40, -40.0f / 60.0f, ""},
        {59, 60, true, 1, 1.0f / 60.0f, "00:01"},
        {-10, 60, true, 70, 70.0f / 60.0f, "01:10"}, // the clock went back
        {3600, 90000, true, 86400, 0.96f, "1d 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        // Set anew for each case, because the case before has moved the clock. The start is stored
        // first and the clock moved afterwards, by -10 in the case where it goes back.
        SetNow("2024-03-01 00:00:20");
        const std::string start = DateTimeManager::GetNowInStringFormat();
        deviceClock.AdvanceSeconds(c.secondsAgo);
        const TimeLeftData left = DateTimeManager::GetTimeLeft(start, c.required);
        EXPECT_EQ(left.isTimeLeft, c.isTimeLeft);
        EXPECT_EQ(left.seconds, c.seconds);
        EXPECT_FLOAT_EQ(left.fill, c.fill);
        EXPECT_EQ(left.timerString, c.text);
    }
}

TEST_F(DateTimeManagerTest, TimerAcrossMidnightCountsDownToZero) {
    SetNow("2024-02-29 23:59:30");
    const std::string start = DateTimeManager::GetNowInStringFormat();
    deviceClock.AdvanceSeconds(45); // 2024-03-01 00:00:15
    // 45 of 60 seconds have passed, although day and month have changed in between.
    EXPECT_EQ(DateTimeManager::GetTimeLeft(start, 60).timerString, "00:15");
    deviceClock.AdvanceSeconds(15);
    const TimeLeftData over = DateTimeManager::GetTimeLeft(start, 60);
    EXPECT_FALSE(over.isTimeLeft);
    EXPECT_EQ(over.seconds, 0);
}

TEST_F(DateTimeManagerTest, ZeroRequiredSecondsGiveNoFill) {
    SetNow("2024-05-01 10:00:00");
    // With nothing required the fill would be -60 / 0, so it has to be set to 0 instead of being
    // divided. The seconds still show how long ago the start was.
    const TimeLeftData left = DateTimeManager::GetTimeLeft("2024-05-01 09:59:00", 0);
    EXPECT_FALSE(left.isTimeLeft);
    EXPECT_EQ(left.seconds, -60);
    EXPECT_EQ(left.fill, 0.0f);
}

TEST_F(DateTimeManagerTest, SpeedupMovesTheStartEarlier) {
    // The seconds are added to the time already elapsed, so despite the method's name the returned
    // timestamp is earlier: 10:00:00 less 90 s is 09:58:30.
    EXPECT_EQ(DateTimeManager::IncreaseSecondsOnDateTimeString("2024-05-01 10:00:00", 90),
              "2024-05-01 09:58:30");
    EXPECT_EQ(DateTimeManager::IncreaseSecondsOnDateTimeString("2024-03-01 00:00:30", 60),
              "2024-02-29 23:59:30");
    EXPECT_EQ(DateTimeManager::IncreaseSecondsOnDateTimeString("2024-01-01 00:00:00", 1),
              "2023-12-31 23:59:59");

    SetNow("2024-05-01 10:00:15");
    const std::string start = "2024-05-01 10:00:00";
    // 15 s have elapsed, leaving 45 of 60. Moving the start back by 30 s makes that 45 elapsed and
    // 15 left, with neither the clock nor the required time touched.
    EXPECT_EQ(DateTimeManager::GetTimeLeft(start, 60).seconds, 45);
    const std::string shifted = DateTimeManager::IncreaseSecondsOnDateTimeString(start, 30);
    EXPECT_EQ(DateTimeManager::GetTimeLeft(shifted, 60).seconds, 15);
    EXPECT_EQ(DateTimeManager::GetElapsedSeconds(shifted), 45);
}

TEST_F(DateTimeManagerTest, SecondsClockCountsFromTheStartOf2024) {
    SetNow("2024-01-01 00:00:00");
    // Exact comparison is fine here, since a double holds whole seconds of this size without
    // rounding.
    EXPECT_EQ(DateTimeManager::GetNowInSeconds(), 0.0);
    SetNow("2024-01-02 00:00:01");
    EXPECT_EQ(DateTimeManager::GetNowInSeconds(), 86401.0);
    SetNow("2023-12-31 23:59:00");
    // Times before the start of 2024 count below zero and are not held at 0.
    EXPECT_EQ(DateTimeManager::GetNowInSeconds(), -60.0);
}

TEST_F(DateTimeManagerTest, TimeLeftOnTheSecondsClock) {
    // A timer on the seconds clock with the result expected at 1000 s. Its rule differs from the
    // one for stored text: a timer with exactly 0 s left still counts as running here.
    struct Case {
        double start;
        double required;
        bool left;
        const char* text;
    };
    // Now is 1000 s on the seconds clock.
    const Case cases[] = {
        {900, 200, true, "00:01:40"},
        {900, 100, true, "00:00:00"},   // ends this very second
        {900.4, 100, true, "00:00:00"}, // 0.4 s left
        {900, 50, false, "00:00:-50"},
        {0, 1000 + 90061, true, "01:01:01"}, // a day and more: the days are dropped
        {0, 1000 - 3725, false, "-01:-02:-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 16 min 40 s after the start of 2024, which is 1000 s.
        SetNow("2024-01-01 00:16:40");
        std::string text;
        // The text is handed back through the last argument and is filled in even when the result
        // is false.
        EXPECT_EQ(DateTimeManager::GetTimeLeft(c.start, c.required, text), c.left);
        EXPECT_EQ(text, c.text);
    }
}

TEST(DateTimeManagerParse, StrictFormOnly) {
    EXPECT_EQ(DateTimeManager::ParseDateTimeFromString("2024-05-01 10:02:03"),
              DateTime::Of(2024, 5, 1, 10, 2, 3));
    // Refused are missing zeros, a T between date and time, a missing time and a day that does not
    // exist. Both parsers must agree on each text: one returns nothing, the other throws.
    for (const char* text :
         {"2024-5-1 10:02:03", "2024-05-01T10:02:03", "2024-05-01", "2024-02-30 00:00:00", "", "x"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTimeManager::TryParseDateTimeFromString(text).has_value());
        EXPECT_THROW((void)DateTimeManager::ParseDateTimeFromString(text), std::invalid_argument);
    }
}

TEST(DateTimeManagerParse, GeneralParserReadsCommonForms) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // The general parser ignores spaces around the text, takes dashes, slashes or points, fills a
    // missing time with zeros and drops fractions of a second. With the year last, the month comes
    // first, so 5/1/2024 is 1 May. With AM and PM, 12:30 am is 00:30 and 12:00 PM is noon.
    const Case cases[] = {
        {"2024-05-01 10:02:03", DateTime::Of(2024, 5, 1, 10, 2, 3)},
        {"2024-05-01T10:02:03", DateTime::Of(2024, 5, 1, 10, 2, 3)},
        {"  2024-05-01 10:02:03  ", DateTime::Of(2024, 5, 1, 10, 2, 3)},
        {"2024/05/01 10:02", DateTime::Of(2024, 5, 1, 10, 2, 0)},
        {"2024.5.1 7:02:03", DateTime::Of(2024, 5, 1, 7, 2, 3)},
        {"2024-5-1", DateTime::Of(2024, 5, 1)},
        {"2024-05-01 10:02:03.1234567", DateTime::Of(2024, 5, 1, 10, 2, 3)},
        {"05/01/2024 10:02:03", DateTime::Of(2024, 5, 1, 10, 2, 3)},
        {"5/1/2024 10:02:03 PM", DateTime::Of(2024, 5, 1, 22, 2, 3)},
        {"5/1/2024 12:30 am", DateTime::Of(2024, 5, 1, 0, 30, 0)},
        {"2024-02-29 12:00 PM", DateTime::Of(2024, 2, 29, 12, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<DateTime> parsed = DateTimeManager::TryStringToDateTime(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);
        EXPECT_EQ(DateTimeManager::StringToDateTime(c.text), c.expected);
        // Despite its name StringToDate keeps the time of day; the whole value is compared.
        EXPECT_EQ(DateTimeManager::StringToDate(c.text), c.expected);
    }
    // Being lenient has limits: 29 February in a common year, hour 25, minute 60, 13 PM, a point
    // without digits after it, mixed separators, a two-digit year and trailing text are all
    // refused.
    for (const char* text : {"", "yesterday", "2023-02-29 00:00:00", "2024-05-01 25:00:00",
                             "2024-05-01 10:60", "2024-05-01 10:02:03 junk", "5/1/2024 13:00 PM",
                             "2024-05-01 10:02:03.", "2024-05/01", "24-05-01 10:00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTimeManager::TryStringToDateTime(text).has_value());
        EXPECT_THROW((void)DateTimeManager::StringToDateTime(text), std::invalid_argument);
    }
}

TEST_F(DateTimeManagerTest, UnreadableStoredTimeNeitherThrowsNorGrantsTime) {
    SetNow("2024-05-01 10:00:00");
    const std::string broken = "not a time (stored)";

    EXPECT_EQ(DateTimeManager::GetElapsedSeconds(broken), 0);
    // Elapsed seconds are 0 for this text, which on its own would leave the full 3600 s.
    // Unreadable text therefore has to be a case of its own here, or a damaged start would restart
    // the timer on every look.
    const TimeLeftData left = DateTimeManager::GetTimeLeft(broken, 3600);
    EXPECT_FALSE(left.isTimeLeft);
    EXPECT_EQ(left.seconds, 0);
    EXPECT_EQ(left.fill, 0.0f);
    EXPECT_EQ(left.timerString, "");
    // The text comes back as it was, so a speedup does not replace a stored value it could not
    // read.
    EXPECT_EQ(DateTimeManager::IncreaseSecondsOnDateTimeString(broken, 60), broken);
    EXPECT_EQ(DateTimeManager::GetDayDifference(broken, "2024-05-01 10:00:00"), 0.0f);
    // One warning for the text, however often it is read (timers read it every second).
    ASSERT_EQ(Warnings().size(), 1u);
    // The size is asserted just before, since indexing an empty list would be undefined behaviour.
    EXPECT_NE(Warnings()[0].find(broken), std::string::npos);
    for (int i = 0; i < 5; ++i)
        (void)DateTimeManager::GetTimeLeft(broken, 3600);
    EXPECT_EQ(Warnings().size(), 1u);

    // An unset timestamp is a normal state and is not reported.
    EXPECT_FALSE(DateTimeManager::GetTimeLeft("", 60).isTimeLeft);
    EXPECT_EQ(DateTimeManager::GetElapsedSeconds(""), 0);
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(DateTimeManagerTest, InstanceIsFoundInTheScene) {
    // No manager is in the scene yet, and the lookup must answer null. The other tests call the
    // static methods without spawning one, so those do not depend on an instance.
    EXPECT_EQ(DateTimeManager::Instance(), nullptr);
    auto& manager = TestScene().Spawn<DateTimeManager>("DateTimeManager");
    EXPECT_EQ(DateTimeManager::Instance(), &manager);
}

} // namespace
