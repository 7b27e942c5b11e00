#pragma once
// A timer on the device's UTC clock rather than frame time. A repeating
// real timer catches up on every period it missed between two passes:
// intervalElapsed fires once per pass, or once per missed period with
// multiTrigger, and the phase is kept (the start moves by whole intervals).
//
// Fails: Start on a running timer writes "Timer is already running"; a call
// while stopped writes "Timer was updated while it wasn't running". A
// non-positive interval on a repeating timer elapses once per pass (it
// would otherwise never leave the catch-up loop). Main thread only.

#include "core/timing/BaseTimer.h"
#include "core/timing/IUpdate.h"
#include "engine/base/DateTime.h"

#include <memory>
#include <string_view>

namespace Vellgate::Core::Timing {

class RealTimer : public BaseTimer, public IUpdate, public std::enable_shared_from_this<RealTimer> {
public:
    RealTimer() = default;
    RealTimer(float timerInterval, bool oneShot) : BaseTimer(timerInterval, oneShot) {}
    ~RealTimer() override;

    void Start() override;
    void Stop() override;
    void DoUpdate(float deltaTime) override;

    static void Log(std::string_view message);

    bool multiTrigger = false;

protected:
    virtual Engine::DateTime GetCurrentTime() const;

private:
    Engine::DateTime _startStamp = Engine::DateTime::MinValue;
};

} // namespace Vellgate::Core::Timing
