#pragma once
// Waits as long as the predicate returns true (asked once a frame). A
// missing predicate throws ArgumentNullError("predicate").

#include "engine/routines/CustomWait.h"

#include <functional>

namespace Engine {

class WaitWhile : public CustomWait {
public:
    explicit WaitWhile(std::function<bool()> predicate);
    bool keepWaiting() override { return _predicate(); }

private:
    std::function<bool()> _predicate;
};

} // namespace Engine
