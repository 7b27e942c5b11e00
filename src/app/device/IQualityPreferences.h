#pragma once
// The graphics preferences of the player's preferences record:
// "highQualityGraphics" and "highFrameRate" (unset: the service decides)
// and "benchmarkResult" (written by the on-device benchmark). The save
// game's preferences wrapper implements it (adapted by the composition
// root); tests use a double.

#include <optional>

namespace Vellgate::App::Device {

class IQualityPreferences {
public:
    virtual ~IQualityPreferences() = default;
    virtual std::optional<bool> highQualityGraphics() const = 0;
    virtual void setHighQualityGraphics(std::optional<bool> value) = 0;
    virtual std::optional<bool> highFrameRate() const = 0;
    virtual void setHighFrameRate(std::optional<bool> value) = 0;
    virtual std::optional<bool> benchmarkResult() const = 0;
    virtual void setBenchmarkResult(std::optional<bool> value) = 0;
};

} // namespace Vellgate::App::Device
