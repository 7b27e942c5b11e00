#pragma once
// WaitForSeconds on unscaled time: unaffected by the time scale.

#include "engine/routines/CustomWait.h"

namespace Engine {

class WaitForSecondsRealtime : public CustomWait {
public:
    explicit WaitForSecondsRealtime(float seconds) : _seconds(seconds) {}
    bool keepWaiting() override;

private:
    float _seconds;
    double _start = 0.0;
    bool _started = false;
};

} // namespace Engine
