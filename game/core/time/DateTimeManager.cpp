#include "game/core/time/DateTimeManager.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/time/DeviceClock.h"

namespace {

constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t SecondsPerHour = 3600;
constexpr std::int64_t SecondsPerDay = 86400;

int ClampToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// At least two digits, with a minus sign before them when negative: -5 gives "-05".
std::string TwoDigits(std::int64_t value) {
    char buffer[32];
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::snprintf(buffer, sizeof buffer, "%s%02llu", value < 0 ? "-" : "", magnitude);
    return buffer;
}

// A broken stored timestamp is reported once per text; timers read it every second.
void WarnUnreadable(std::string_view text, std::string_view operation, std::string_view outcome) {
    if (text.empty()) return;
    static std::set<std::string, std::less<>> warned;
    if (!warned.emplace(text).second) return;
    engine::Log::Warning(
        engine::Str("DateTimeManager.", operation, ": cannot read the time '", text, "'; ", outcome));
}

// A small cursor over the text being parsed.
class Scanner {
public:
    explicit Scanner(std::string_view input) : text(input) {}

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    bool AcceptNoCase(char c) {
        const char p = Peek();
        if (p != c && p != c - 'A' + 'a') return false;
        ++pos;
        return true;
    }
    void SkipBlanks() {
        while (Peek() == ' ' || Peek() == '\t')
            ++pos;
    }
    // 1 to maxDigits decimal digits.
    std::optional<int> Number(int minDigits, int maxDigits) {
        int value = 0;
        int digits = 0;
        while (digits < maxDigits && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            ++pos;
            ++digits;
        }
        if (digits < minDigits) return std::nullopt;
        return value;
    }
    void SkipDigits() {
        while (Peek() >= '0' && Peek() <= '9')
            ++pos;
    }
    std::size_t Position() const { return pos; }
    void Rewind(std::size_t to) { pos = to; }

private:
    std::string_view text;
    std::size_t pos = 0;
};

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

std::optional<Date> ReadDate(Scanner& in) {
    const std::size_t start = in.Position();
    // Year first: yyyy-M-d, yyyy/M/d, yyyy.M.d.
    if (auto year = in.Number(4, 4)) {
        const char separator = in.Peek();
        if (separator == '-' || separator == '/' || separator == '.') {
            in.Accept(separator);
            auto month = in.Number(1, 2);
            if (month && in.Accept(separator))
                if (auto day = in.Number(1, 2)) return Date{*year, *month, *day};
        }
    }
    // Month first, as the invariant culture writes it: M/d/yyyy.
    in.Rewind(start);
    if (auto month = in.Number(1, 2); month && in.Accept('/'))
        if (auto day = in.Number(1, 2); day && in.Accept('/'))
            if (auto year = in.Number(4, 4)) return Date{*year, *month, *day};
    return std::nullopt;
}

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

std::optional<TimeOfDay> ReadTime(Scanner& in) {
    TimeOfDay time;
    auto hour = in.Number(1, 2);
    if (!hour || !in.Accept(':')) return std::nullopt;
    auto minute = in.Number(2, 2);
    if (!minute) return std::nullopt;
    time.hour = *hour;
    time.minute = *minute;
    if (in.Accept(':')) {
        auto second = in.Number(2, 2);
        if (!second) return std::nullopt;
        time.second = *second;
        if (in.Accept('.')) {
            if (in.Peek() < '0' || in.Peek() > '9') return std::nullopt;
            in.SkipDigits();
        }
    }
    const std::size_t beforeMarker = in.Position();
    in.SkipBlanks();
    const bool am = in.AcceptNoCase('A');
    const bool pm = !am && in.AcceptNoCase('P');
    if (am || pm) {
        if (!in.AcceptNoCase('M') || time.hour < 1 || time.hour > 12) return std::nullopt;
        time.hour = time.hour % 12 + (pm ? 12 : 0);
    } else {
        in.Rewind(beforeMarker);
    }
    return time;
}

std::optional<engine::DateTime> ReadGeneral(std::string_view text) {
    Scanner in(text);
    in.SkipBlanks();
    const std::optional<Date> date = ReadDate(in);
    if (!date) return std::nullopt;
    engine::DateTime result = engine::DateTime::Of(date->year, date->month, date->day);
    const std::size_t afterDate = in.Position();
    if (in.Accept('T') || (in.Accept(' ') || in.Accept('\t'))) {
        in.SkipBlanks();
        if (in.AtEnd()) {
            in.Rewind(afterDate);
        } else {
            const std::optional<TimeOfDay> time = ReadTime(in);
            if (!time) return std::nullopt;
            result.hour = time->hour;
            result.minute = time->minute;
            result.second = time->second;
        }
    }
    in.SkipBlanks();
    if (!in.AtEnd() || !result.IsValid()) return std::nullopt;
    return result;
}

std::invalid_argument Unreadable(std::string_view text) {
    return std::invalid_argument(engine::Str("String '", text, "' was not recognized as a valid DateTime."));
}

} // namespace

// Now

engine::DateTime DateTimeManager::GetNow() {
    return engine::DeviceClock::Current().Now();
}

std::string DateTimeManager::GetNowInStringFormat() {
    return GetDateTimeString(GetNow());
}

std::string DateTimeManager::GetDateTimeString(const engine::DateTime& dateTime) {
    return dateTime.ToString();
}

// Reading timestamps

engine::DateTime DateTimeManager::ParseDateTimeFromString(std::string_view dateString) {
    if (std::optional<engine::DateTime> parsed = TryParseDateTimeFromString(dateString)) return *parsed;
    throw Unreadable(dateString);
}

std::optional<engine::DateTime> DateTimeManager::TryParseDateTimeFromString(std::string_view dateString) {
    return engine::DateTime::Parse(dateString);
}

engine::DateTime DateTimeManager::StringToDateTime(std::string_view text) {
    if (std::optional<engine::DateTime> parsed = TryStringToDateTime(text)) return *parsed;
    throw Unreadable(text);
}

std::optional<engine::DateTime> DateTimeManager::TryStringToDateTime(std::string_view text) {
    return ReadGeneral(text);
}

// Differences

int DateTimeManager::GetElapsedSeconds(std::string_view startDateTime) {
    const std::optional<engine::DateTime> start = TryStringToDateTime(startDateTime);
    if (!start) {
        WarnUnreadable(startDateTime, "GetElapsedSeconds", "counting no time elapsed");
        return 0;
    }
    return GetElapsedSeconds(*start);
}

int DateTimeManager::GetElapsedSeconds(const engine::DateTime& startDateTime) {
    return ClampToInt(GetNow().SecondsSince(startDateTime));
}

float DateTimeManager::GetDayDifference(std::string_view dayString1, std::string_view dayString2) {
    const std::optional<engine::DateTime> first = TryStringToDateTime(dayString1);
    const std::optional<engine::DateTime> second = TryStringToDateTime(dayString2);
    if (!first) WarnUnreadable(dayString1, "GetDayDifference", "counting no difference");
    if (!second) WarnUnreadable(dayString2, "GetDayDifference", "counting no difference");
    if (!first || !second) return 0.0f;
    return static_cast<float>(static_cast<double>(first->SecondsSince(*second)) / SecondsPerDay);
}

std::chrono::seconds DateTimeManager::GetDifferenceInTimeSpan(const engine::DateTime& a,
                                                              const engine::DateTime& b) {
    const std::int64_t difference = a.SecondsSince(b);
    return std::chrono::seconds(difference < 0 ? -difference : difference);
}

float DateTimeManager::GetDifferenceInHours(const engine::DateTime& a, const engine::DateTime& b) {
    return static_cast<float>(static_cast<double>(GetDifferenceInTimeSpan(a, b).count()) / SecondsPerHour);
}

double DateTimeManager::GetNowInSeconds() {
    return static_cast<double>(GetNow().SecondsSince(SecondsClockEpoch));
}

// Timers

std::string DateTimeManager::SecondsToString(int seconds) {
    const std::int64_t total = seconds > 0 ? seconds : 0;
    const std::int64_t days = total / SecondsPerDay;
    const std::int64_t hours = total % SecondsPerDay / SecondsPerHour;
    const std::int64_t minutes = total % SecondsPerHour / SecondsPerMinute;
    const std::int64_t rest = total % SecondsPerMinute;
    if (total < SecondsPerHour) return TwoDigits(minutes) + ":" + TwoDigits(rest);
    const std::string clock = TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(rest);
    if (total < SecondsPerDay) return clock;
    return engine::Str(days, "d ", clock);
}

TimeLeftData DateTimeManager::GetTimeLeft(std::string_view startTime, int requiredSeconds) {
    TimeLeftData data;
    const std::optional<engine::DateTime> start = TryStringToDateTime(startTime);
    if (!start) {
        WarnUnreadable(startTime, "GetTimeLeft", "counting the timer as run out");
        return data;
    }
    const std::int64_t remaining = static_cast<std::int64_t>(requiredSeconds) - GetNow().SecondsSince(*start);
    data.seconds = ClampToInt(remaining);
    data.isTimeLeft = remaining > 0;
    data.fill =
        requiredSeconds > 0 ? static_cast<float>(remaining) / static_cast<float>(requiredSeconds) : 0.0f;
    if (data.isTimeLeft) data.timerString = SecondsToString(data.seconds);
    return data;
}

bool DateTimeManager::GetTimeLeft(double startTime, double requiredSeconds,
                                  std::string& timeLeftFormattedString) {
    const double end = startTime + requiredSeconds;
    const double now = GetNowInSeconds();
    // Whole milliseconds, rounded half away from zero; the components truncate toward zero.
    const double left = std::round((end - now) * 1000.0);
    const std::int64_t totalSeconds =
        std::isfinite(left) && std::fabs(left) < 9.0e18 ? static_cast<std::int64_t>(left) / 1000 : 0;
    const std::int64_t hours = totalSeconds / SecondsPerHour % 24;
    const std::int64_t minutes = totalSeconds / SecondsPerMinute % 60;
    const std::int64_t seconds = totalSeconds % 60;
    timeLeftFormattedString = TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    return now <= end;
}

std::string DateTimeManager::IncreaseSecondsOnDateTimeString(std::string_view dateTimeString,
                                                             int newSeconds) {
    const std::optional<engine::DateTime> start = TryStringToDateTime(dateTimeString);
    if (!start) {
        WarnUnreadable(dateTimeString, "IncreaseSecondsOnDateTimeString", "keeping it unchanged");
        return std::string(dateTimeString);
    }
    return GetDateTimeString(start->AddSeconds(-static_cast<std::int64_t>(newSeconds)));
}
