#pragma once
// The chasing guard as the intro chunk directs it. The run core's guard
// implements it.

namespace Vellgate::Level {

class IIntroGuard {
public:
    virtual ~IIntroGuard() = default;
    virtual void StartIntroSequence() = 0;
    virtual void ToggleVisuals(bool show) = 0;
    virtual void DisableGuard() = 0;
    virtual void BeginFollow() = 0;
};

} // namespace Vellgate::Level
