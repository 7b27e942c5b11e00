#pragma once
// A trusted clock that can be set: once anchored to a network time, it
// carries that time forward by the device's uptime, so changing the device
// clock afterwards changes nothing. Until the first anchor it reports the
// device's UTC time.
//
// Fails: a null device clock throws ArgumentNullError("device").

#include "online/IDateTimeProvider.h"

#include "engine/base/TimeSpan.h"

#include <memory>

namespace Engine {
class IClock;
}

namespace Vellgate::Online {

class NetworkAnchoredClock final : public IDateTimeProvider {
public:
    explicit NetworkAnchoredClock(std::shared_ptr<const Engine::IClock> device);

    Engine::DateTime utcNow() const override;
    // From now on the clock reports networkUtc plus the uptime since this call.
    void SetNetworkTime(Engine::DateTime networkUtc);
    bool isAnchored() const { return _anchored; }

private:
    std::shared_ptr<const Engine::IClock> _device;
    bool _anchored = false;
    Engine::DateTime _anchor;
    Engine::TimeSpan _uptimeAtAnchor;
};

} // namespace Vellgate::Online
