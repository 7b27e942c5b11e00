/*
 * Computes the current time as the anchor plus the uptime elapsed since it was set.
 */
#include "online/NetworkAnchoredClock.h"

#include "engine/base/Errors.h"
#include "engine/platform/IClock.h"

namespace Vellgate::Online {

NetworkAnchoredClock::NetworkAnchoredClock(std::shared_ptr<const Engine::IClock> device) : _device(std::move(device)) {
    if (!_device) throw Engine::ArgumentNullError("device");
}

Engine::DateTime NetworkAnchoredClock::utcNow() const {
    if (!_anchored) return _device->utcNow();
    // Anchored to 12:00:00 at uptime 100 s, a read at uptime 160 s gives 12:01:00.
    return _anchor + (_device->uptime() - _uptimeAtAnchor);
}

void NetworkAnchoredClock::SetNetworkTime(Engine::DateTime networkUtc) {
    _anchor = networkUtc;
    _uptimeAtAnchor = _device->uptime();
    _anchored = true;
}

} // namespace Vellgate::Online
