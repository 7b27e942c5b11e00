#pragma once
// The age gate. Least form: nothing is asked yet, so the flow finishes at
// once; the backend issue adds the age prompt, the restrictions and the
// consent popups.

#include "online/IAgeGate.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class AgeGateManager final : public IAgeGate {
public:
    void StartAgeGateFlow(std::function<void()> onFinished) override;
    int flowsStarted() const { return _flowsStarted; }

    static void Reflect(Engine::TypeBuilder<AgeGateManager>& t);

private:
    int _flowsStarted = 0;
};

} // namespace Vellgate::Online
