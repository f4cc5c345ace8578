#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "game/core/base/MonoManager.h"
#include "game/core/time/TimeLeftData.h"

// The local-clock helper every stored timestamp and every count-down goes through. Times are the
// device's local wall clock (engine::DeviceClock), never converted to or from universal time.
// Stored timestamps are text in DATETIME_FORMAT; some timers count seconds since
// SecondsClockEpoch instead.
//
// It keeps no state: the operations are static and may be called with or without the scene's
// instance.
//
// Stored text that cannot be read: the strict and general parsers throw std::invalid_argument
// (the Try forms answer nothing), but the operations that take a stored timestamp never do.
// They log a warning once per text (not for empty text) and answer as if nothing had elapsed
// (GetElapsedSeconds 0, GetDayDifference 0) or the timer had run out (GetTimeLeft: no time left,
// 0 seconds, fill 0), so that a broken record can neither grant time nor hold a timer forever;
// IncreaseSecondsOnDateTimeString returns such text unchanged.
class DateTimeManager : public MonoManager<DateTimeManager> {
public:
    static constexpr std::string_view DATETIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd";
    // Reference instant of the seconds clock, a plain local calendar value.
    static constexpr engine::DateTime SecondsClockEpoch{2024, 1, 1, 0, 0, 0};

    // Now
    static engine::DateTime GetNow();
    static engine::DateTime GetCurrentDateTime() { return GetNow(); }
    static std::string GetNowInStringFormat();
    static std::string GetCurrentDateTimeString() { return GetNowInStringFormat(); }
    static std::string GetCurrentDateTimeAsString() { return GetNowInStringFormat(); }
    static std::string GetDateTimeString(const engine::DateTime& dateTime);

    // Reading timestamps
    // Exactly DATETIME_FORMAT; throws std::invalid_argument for any other text.
    static engine::DateTime ParseDateTimeFromString(std::string_view dateString);
    static std::optional<engine::DateTime> TryParseDateTimeFromString(std::string_view dateString);
    // The general parser: DATETIME_FORMAT and other common forms (see TryStringToDateTime);
    // throws std::invalid_argument for text it cannot read.
    static engine::DateTime StringToDateTime(std::string_view text);
    static engine::DateTime StringToDate(std::string_view text) { return StringToDateTime(text); }
    // Accepts, with optional blanks around: a date as yyyy-M-d, yyyy/M/d, yyyy.M.d or M/d/yyyy,
    // then optionally a blank or "T" and a time as H:mm or H:mm:ss with optional fractions of a
    // second (dropped) and an optional AM/PM (with a 12-hour clock).
    static std::optional<engine::DateTime> TryStringToDateTime(std::string_view text);

    // Differences
    // Whole seconds from the start to now; negative when the start lies ahead. Kept within int.
    static int GetElapsedSeconds(std::string_view startDateTime);
    static int GetElapsedSeconds(const engine::DateTime& startDateTime);
    // (first - second) in days, with fractions.
    static float GetDayDifference(std::string_view dayString1, std::string_view dayString2);
    // The later minus the earlier, whichever argument that is.
    static std::chrono::seconds GetDifferenceInTimeSpan(const engine::DateTime& a, const engine::DateTime& b);
    static float GetDifferenceInHours(const engine::DateTime& a, const engine::DateTime& b);
    // Seconds from SecondsClockEpoch to now.
    static double GetNowInSeconds();

    // Timers
    // "mm:ss" under an hour, "HH:mm:ss" under a day, else "<days>d HH:mm:ss"; "00:00" for 0 or less.
    static std::string SecondsToString(int seconds);
    // A timer that started at the stored timestamp and lasts requiredSeconds. A requiredSeconds
    // of 0 or less gives fill 0.
    static TimeLeftData GetTimeLeft(std::string_view startTime, int requiredSeconds);
    // A timer on the seconds clock: true while now <= startTime + requiredSeconds. The text is
    // the hours (below 24: days are dropped), minutes and seconds of the time left, each signed
    // and at least two digits, joined by ":".
    static bool GetTimeLeft(double startTime, double requiredSeconds, std::string& timeLeftFormattedString);
    // The timestamp moved newSeconds earlier, so a timer counting from it has newSeconds less
    // to go.
    static std::string IncreaseSecondsOnDateTimeString(std::string_view dateTimeString, int newSeconds);
};
