#pragma once
// The game's own cameras as the in-run states switch them: the main
// camera and the parallax (skyline) camera. The camera-machine host
// implements it.

namespace Vellgate::Run::Camera {

class IGameCameras {
public:
    virtual ~IGameCameras() = default;
    virtual void SetMainCameraActive(bool active) = 0;
    virtual void SetParallaxCameraActive(bool active) = 0;
};

} // namespace Vellgate::Run::Camera
