#pragma once
// What quality and its benchmark read of the online settings: the
// "qualitySettingsData" overrides and the "qualityPerformanceBenchmarkSettings"
// threshold and kill switch, plus the settings' downloaded event. The online
// settings service is adapted to it by the composition root.
//
// Events: downloaded() when a new set of settings has arrived.

#include "engine/base/Event.h"

#include <optional>

namespace Vellgate::App::Device {

class IQualityOnlineSettings {
public:
    virtual ~IQualityOnlineSettings() = default;
    virtual std::optional<bool> highQualityGraphicsDefaultOverride() const = 0;
    virtual std::optional<int> lowQualityDPITargetOverride() const = 0;
    // The record's own default is 50.
    virtual std::optional<float> fpsThresholdOverride() const = 0;
    virtual bool killSwitch() const = 0;
    virtual Engine::EventView<> downloaded() = 0;
};

} // namespace Vellgate::App::Device
