#pragma once
// The debug clock's controls: whether it reads the device clock instead of
// the trusted one, the offset it adds, and storing or resetting both.

#include "engine/base/TimeSpan.h"

namespace Vellgate::Online {

class IDebugDateTimeProvider {
public:
    virtual ~IDebugDateTimeProvider() = default;
    virtual bool useSystemClock() const = 0;
    virtual void setUseSystemClock(bool value) = 0;
    virtual Engine::TimeSpan offset() const = 0;
    virtual void setOffset(Engine::TimeSpan value) = 0;
    virtual void Save() = 0;
    virtual void Reset() = 0;
};

} // namespace Vellgate::Online
