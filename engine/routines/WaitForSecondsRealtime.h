#pragma once
// WaitForSeconds on unscaled time: unaffected by the time scale.

#include "engine/routines/WaitForClockSeconds.h"

namespace Engine {

class WaitForSecondsRealtime : public WaitForClockSeconds {
public:
    explicit WaitForSecondsRealtime(float seconds);
};

} // namespace Engine
