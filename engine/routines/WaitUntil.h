#pragma once
// Waits until the predicate returns true (asked once a frame). A missing
// predicate throws ArgumentNullError("predicate").

#include "engine/routines/CustomWait.h"

#include <functional>

namespace Engine {

class WaitUntil : public CustomWait {
public:
    explicit WaitUntil(std::function<bool()> predicate);
    bool keepWaiting() override { return !_predicate(); }

private:
    std::function<bool()> _predicate;
};

} // namespace Engine
