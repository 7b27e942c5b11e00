#pragma once
// Base of hand-written waits that poll a condition: keepWaiting() is asked
// once a frame (in the routine phase, and once at the moment the wait is
// yielded); the routine goes on in the step where it returns false.

#include "engine/routines/IEnumerator.h"

namespace Engine {

class CustomWait : public IEnumerator {
public:
    virtual bool keepWaiting() = 0;
    bool MoveNext() override { return keepWaiting(); }
    YieldValue Current() const override { return {}; }
};

} // namespace Engine
