#pragma once
// Slow-frame statistics of the playing part of a run and the platform's
// low-memory warning, for the performance analytics and the views.
//
// Events: lowMemoryWarning() when the platform reports low memory.

#include "engine/base/Event.h"

#include <string>

namespace Vellgate::App::Device {

class IPerformanceHelper {
public:
    virtual ~IPerformanceHelper() = default;
    virtual Engine::EventView<> lowMemoryWarning() = 0;
    virtual int lagSpikesSinceRevive() const = 0;
    virtual float timeSinceLagSpike() const = 0;
    virtual std::string framePercentOver17MS() const = 0;
    virtual std::string framePercentOver23MS() const = 0;
    virtual std::string framePercentOver34MS() const = 0;
    virtual std::string rawFrameCounts() const = 0;
};

} // namespace Vellgate::App::Device
