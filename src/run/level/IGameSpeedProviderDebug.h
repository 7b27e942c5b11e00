#pragma once
// Debug-menu steps through the speed schedule.

namespace Vellgate::Run::Level {

class IGameSpeedProviderDebug {
public:
    virtual ~IGameSpeedProviderDebug() = default;
    virtual void DebugIncreaseSpeed() = 0;
    virtual void DebugDecreaseSpeed() = 0;
};

} // namespace Vellgate::Run::Level
