/*
 * Splits one gettimeofday reading into local calendar fields and microseconds.
 */
#include "common/devices/system_clock.hpp"

#include <sys/time.h>

#include <ctime>

namespace common {

ClockReading SystemClock::now() {
    timeval tv{};
    ::gettimeofday(&tv, nullptr);
    std::tm local{};
    time_t seconds = tv.tv_sec;
    ::localtime_r(&seconds, &local);
    // tm_year counts from 1900, tm_mon from 0: 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec, static_cast<int>(tv.tv_usec)};
}

}  // namespace common
