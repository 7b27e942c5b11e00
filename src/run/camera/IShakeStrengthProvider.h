#pragma once
// What a camera shake asks of its source: how strong the shake is, and
// whether it still runs, a given time after it started.

namespace Vellgate::Run::Camera {

class IShakeStrengthProvider {
public:
    virtual ~IShakeStrengthProvider() = default;
    virtual float GetShakeStrength(float time) const = 0;
    virtual bool IsShakeActive(float time) const = 0;
};

} // namespace Vellgate::Run::Camera
