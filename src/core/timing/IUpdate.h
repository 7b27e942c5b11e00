#pragma once
// A plain object (service, view helper, timer) that StaticUpdater calls once
// a frame with the unscaled frame time, so it ticks on real time even while
// the game's time scale is slowed or zero.
//
// Destroying an object that is still registered is allowed: the destructor
// takes it off the updater at once (also in the middle of a pass), so the
// updater never calls a dead object.

namespace Vellgate::Core::Timing {

class IUpdate {
public:
    virtual ~IUpdate();
    virtual void DoUpdate(float deltaTime) = 0;

protected:
    IUpdate() = default;
    IUpdate(const IUpdate&) = default;
    IUpdate& operator=(const IUpdate&) = default;
};

} // namespace Vellgate::Core::Timing
