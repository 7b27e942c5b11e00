#pragma once
// Reports the platform's low-memory warnings to the performance analytics
// (MemoryWarning), at most once per TriggerBufferDuration (10 s) of real
// time: a warning less than 10 s after the last reported one is dropped
// (one exactly 10 s later is reported). Made once by the container during
// loading; it subscribes to the warning for its life and destroys the
// scene object of the UI root's low-memory references, since no memory
// read-out is shown.
//
// The warning is the performance helper's lowMemoryWarning (an application
// frame service the UI cannot name; the container hands its event over).
// Real time is the clock given (seconds since start-up), by default the
// engine's.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"

#include <functional>
#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {
class IPerformanceAnalytics;
}

namespace Vellgate::UI::Core {

class LowMemoryReferences;

class LowMemoryTrigger {
public:
    static constexpr double TriggerBufferDuration = 10.0;
    using Clock = std::function<double()>;

    LowMemoryTrigger(std::shared_ptr<Analytics::IPerformanceAnalytics> performanceAnalytics,
                     Engine::EventView<> lowMemoryWarning, LowMemoryReferences* lowMemoryReferences,
                     Clock realtimeSinceStartup = nullptr);
    // Its subscription refers to this object.
    LowMemoryTrigger(const LowMemoryTrigger&) = delete;
    LowMemoryTrigger& operator=(const LowMemoryTrigger&) = delete;

    // Real seconds of the last report; 0 before the first.
    double lastTrigger() const { return _lastTrigger; }

    static void Reflect(Engine::TypeBuilder<LowMemoryTrigger>& t);

private:
    void OnLowMemory();

    std::shared_ptr<Analytics::IPerformanceAnalytics> _performanceAnalytics;
    Clock _clock;
    double _lastTrigger = 0.0;
    Engine::Subscription _warning;
};

} // namespace Vellgate::UI::Core
