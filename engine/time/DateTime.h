#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local calendar date and time of day, to the second, without a time zone.
// Fields are kept normalised by every operation here; a value built by hand can be checked
// with IsValid(). Ordering is chronological.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..days in month
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..59

    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return {year, month, day, hour, minute, second};
    }

    bool IsValid() const;
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Seconds since 1970-01-01 00:00:00 of the same (local) calendar.
    std::int64_t ToUnixSeconds() const;
    static DateTime FromUnixSeconds(std::int64_t seconds);
    // Signed seconds from epoch to this; FromSecondsSince(epoch, s).SecondsSince(epoch) == s.
    std::int64_t SecondsSince(const DateTime& epoch) const { return ToUnixSeconds() - epoch.ToUnixSeconds(); }
    static DateTime FromSecondsSince(const DateTime& epoch, std::int64_t seconds) {
        return FromUnixSeconds(epoch.ToUnixSeconds() + seconds);
    }

    DateTime AddSeconds(std::int64_t seconds) const { return FromUnixSeconds(ToUnixSeconds() + seconds); }
    DateTime AddDays(int days) const { return AddSeconds(static_cast<std::int64_t>(days) * 86400); }
    engine::DayOfWeek Weekday() const;

    // The same day at 00:00:00.
    DateTime Date() const { return {year, month, day, 0, 0, 0}; }
    static bool SameDate(const DateTime& a, const DateTime& b) {
        return a.year == b.year && a.month == b.month && a.day == b.day;
    }
    // Compares the calendar dates only, ignoring the time of day.
    static std::strong_ordering CompareDate(const DateTime& a, const DateTime& b) {
        return a.Date() <=> b.Date();
    }

    // "yyyy-MM-dd HH:mm:ss", e.g. "2024-01-01 00:00:00".
    std::string ToString() const;
    // Parses exactly "yyyy-MM-dd HH:mm:ss" (four-digit year, two digits elsewhere); empty when
    // the text has another form or names a date or time that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

} // namespace engine
