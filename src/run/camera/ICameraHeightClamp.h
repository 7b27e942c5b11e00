#pragma once
// The camera host's height clamp as chunk triggers switch it: an override
// that forces the clamp on or off, and its end (back to the world's rule:
// clamped while the run is underground). The camera-machine host
// implements it.

namespace Vellgate::Run::Camera {

class ICameraHeightClamp {
public:
    virtual ~ICameraHeightClamp() = default;
    virtual void SetClampCameraOverride(bool shouldOverride) = 0;
    virtual void EndClampCameraOverride() = 0;
};

} // namespace Vellgate::Run::Camera
