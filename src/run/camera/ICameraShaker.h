#pragma once
// Plays a camera shake for the run's own parts that must not know the
// camera machine (the level's demolition). The camera-machine host
// implements it; the answer identifies the shake, or is null when nothing
// shakes.

#include <memory>

namespace Vellgate::Run::Camera {

class IShakeStrengthProvider;

class ICameraShaker {
public:
    virtual ~ICameraShaker() = default;
    virtual std::shared_ptr<const void> DoCameraShake(const IShakeStrengthProvider* parameters) = 0;
};

} // namespace Vellgate::Run::Camera
