/*
 * Converts calendar fields to and from a signed count of seconds since 1970-01-01, going through a
 * whole day number, and reads and writes the fixed 19-character text form. Both day conversions
 * count years from March 1, which puts the leap day last and lets one linear formula give the
 * month starts. Converting to seconds checks nothing, so field ranges are the caller's concern;
 * Parse does check them.
 */
#include "engine/time/DateTime.h"

#include <cstdio>

namespace engine {

namespace {
// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    // Subtracting 399 makes the division round down for negative years: y = -1 gives era -1 and
    // yoe 399, never a negative yoe.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: March 1 gives 0, January 1 gives (153 * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days; 719468 is the day number of 1970-01-01 counted from
    // 0000-03-01.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. The last term matters on an era's final day:
    // 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2 ? 1 : 0));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

// The caller guarantees that the range lies inside text; out is left alone on failure.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}
} // namespace

bool DateTime::IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

bool DateTime::IsValid() const {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 &&
           hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::int64_t DateTime::ToUnixSeconds() const {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Rounding down keeps rest in 0..86399 before 1970 too: -1 second is day -1 with rest 86399,
    // so 1969-12-31 23:59:59.
    const std::int64_t days = FloorDiv(seconds, 86400);
    const auto rest = static_cast<int>(seconds - days * 86400);
    DateTime out;
    CivilFromDays(days, out.year, out.month, out.day);
    out.hour = rest / 3600;
    out.minute = rest / 60 % 60;
    out.second = rest % 60;
    return out;
}

DayOfWeek DateTime::Weekday() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Thursday is 4 with Sunday as 0. The second modulo lifts negative remainders: day -5 gives
    // -1, then 6, a Saturday.
    const std::int64_t index = ((days + 4) % 7 + 7) % 7;
    return static_cast<engine::DayOfWeek>(index);
}

std::string DateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    DateTime out;
    if (!ReadDigits(text, 0, 4, out.year) || !ReadDigits(text, 5, 2, out.month) ||
        !ReadDigits(text, 8, 2, out.day) || !ReadDigits(text, 11, 2, out.hour) ||
        !ReadDigits(text, 14, 2, out.minute) || !ReadDigits(text, 17, 2, out.second))
        return std::nullopt;
    // Digits alone do not make a date: 2023-02-29 reads well but is refused here.
    if (!out.IsValid()) return std::nullopt;
    return out;
}

} // namespace engine
