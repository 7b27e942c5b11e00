#pragma once
// The age gate and consent flow shown before the first screen. The action
// runs once the flow is done (at once when nothing needs asking).

#include <functional>

namespace Vellgate::Online {

class IAgeGate {
public:
    virtual ~IAgeGate() = default;
    virtual void StartAgeGateFlow(std::function<void()> onFinished) = 0;
};

} // namespace Vellgate::Online
