#pragma once
// The stepping protocol every routine and wait object follows: MoveNext
// advances one step and says whether there is more; Current is what the
// step waits for (valid after a MoveNext that returned true). Hand-written
// wait objects and coroutines (Routine) both implement it, so each can
// yield the other.

#include "engine/routines/YieldValue.h"

namespace Engine {

class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual YieldValue Current() const = 0;
};

} // namespace Engine
