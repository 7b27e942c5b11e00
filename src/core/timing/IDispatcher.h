#pragma once
// Runs a job on the main thread: at once when the caller is already there,
// otherwise within the next frame. Ad-network callbacks and other work
// finishing on foreign threads come back to the game through it.

#include <functional>

namespace Vellgate::Core::Timing {

class IDispatcher {
public:
    virtual ~IDispatcher() = default;
    virtual void Invoke(std::function<void()> job) = 0;
};

} // namespace Vellgate::Core::Timing
