#pragma once
// Waits until the given seconds of scaled game time have passed since the
// wait was first asked; stands still while the time scale is zero. Zero or
// fewer seconds end at the first ask.

#include "engine/routines/CustomWait.h"

namespace Engine {

class WaitForSeconds : public CustomWait {
public:
    explicit WaitForSeconds(float seconds) : _seconds(seconds) {}
    bool keepWaiting() override;

private:
    float _seconds;
    double _start = 0.0;
    bool _started = false;
};

} // namespace Engine
