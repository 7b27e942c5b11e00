#pragma once
// The game's notion of "now", which may be corrected by network time; every
// feature that stamps or compares times asks it instead of the machine.

#include "engine/base/DateTime.h"

namespace Vellgate::Online {

class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;
    // The current time, kind UTC.
    virtual Engine::DateTime utcNow() const = 0;
    // utcNow in the device's time zone (with its daylight-saving rules).
    virtual Engine::DateTime now() const { return utcNow().ToLocalTime(); }
    // A UTC instant in the zone now() is read in (kind Local).
    virtual Engine::DateTime ToLocal(Engine::DateTime utc) const { return utc.ToLocalTime(); }
};

} // namespace Vellgate::Online
