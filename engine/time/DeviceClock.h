#pragma once

#include "engine/time/DateTime.h"

namespace engine {

// The device's local date and time. The game reads it through Current(); tests install a
// ManualDeviceClock.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DateTime Now() const = 0;

    // The installed clock, or the system clock when none is.
    static DeviceClock& Current();
    // Installs a clock the caller keeps alive until it installs another; nullptr restores the
    // system clock.
    static void SetCurrent(DeviceClock* clock);
};

// Local time of the operating system.
class SystemDeviceClock final : public DeviceClock {
public:
    DateTime Now() const override;
};

// A clock that stands still until set or advanced.
class ManualDeviceClock final : public DeviceClock {
public:
    ManualDeviceClock() = default;
    explicit ManualDeviceClock(DateTime start) : now(start) {}

    DateTime Now() const override { return now; }
    void Set(DateTime value) { now = value; }
    void AdvanceSeconds(std::int64_t seconds) { now = now.AddSeconds(seconds); }

private:
    DateTime now = DateTime::Of(2024, 1, 1);
};

} // namespace engine
