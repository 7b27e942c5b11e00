#pragma once
// Waits until the given seconds of a clock (a function answering its time
// in seconds) have passed since the wait was first asked; zero or fewer
// seconds end at the first ask. WaitForSeconds and WaitForSecondsRealtime
// are it over the frame's scaled and unscaled time.

#include "engine/routines/CustomWait.h"

namespace Engine {

class WaitForClockSeconds : public CustomWait {
public:
    using Clock = double (*)();

    WaitForClockSeconds(Clock clock, float seconds) : _clock(clock), _seconds(seconds) {}
    bool keepWaiting() override;

private:
    Clock _clock;
    float _seconds;
    double _start = 0.0;
    bool _started = false;
};

} // namespace Engine
