#pragma once
// Starts analytics early and completes the start after the age gate.
// Least form: it records both starts and how often the late one came; the
// analytics issue adds the analytics user id, the SDKs and the ad system's
// start from the gate's answers.

#include "analytics/IAnalyticsInitializer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class AnalyticsInitializer final : public IAnalyticsInitializer {
public:
    void Initialize() override { _initialized = true; }
    bool initialized() const { return _initialized; }
    void LateInitialize(Online::IAgeGate&) override { ++_lateInitializations; }
    int lateInitializations() const { return _lateInitializations; }

    static void Reflect(Engine::TypeBuilder<AnalyticsInitializer>& t);

private:
    bool _initialized = false;
    int _lateInitializations = 0;
};

} // namespace Vellgate::Analytics
