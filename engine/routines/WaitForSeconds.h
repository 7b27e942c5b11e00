#pragma once
// Waits until the given seconds of scaled game time have passed since the
// wait was first asked; stands still while the time scale is zero. Zero or
// fewer seconds end at the first ask.

#include "engine/routines/WaitForClockSeconds.h"

namespace Engine {

class WaitForSeconds : public WaitForClockSeconds {
public:
    explicit WaitForSeconds(float seconds);
};

} // namespace Engine
