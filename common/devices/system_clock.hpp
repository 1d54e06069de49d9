// Today's date and the time of day from the system clock, in local time.
#pragma once

#include "common/console/devices.hpp"

namespace common {

class SystemClock : public Clock {
public:
    ClockReading now() override;
};

}  // namespace common
