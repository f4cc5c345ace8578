/*
 * Keeps one process-wide pointer to the installed clock, not owned here, and falls back to a clock
 * reading the operating system's local time.
 */
#include "engine/time/DeviceClock.h"

#include <ctime>

namespace engine {

namespace {
DeviceClock*& Installed() {
    static DeviceClock* clock = nullptr;
    return clock;
}
} // namespace

DeviceClock& DeviceClock::Current() {
    static SystemDeviceClock system;
    DeviceClock* clock = Installed();
    return clock != nullptr ? *clock : system;
}

void DeviceClock::SetCurrent(DeviceClock* clock) {
    Installed() = clock;
}

DateTime SystemDeviceClock::Now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0. A leap second, 60, becomes 59 to stay within
    // DateTime's range.
    return DateTime::Of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec > 59 ? 59 : local.tm_sec);
}

} // namespace engine
