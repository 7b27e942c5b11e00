#pragma once
// Takes the still shown, blurred, behind popups: at the end of the current
// frame, either the screen as drawn (no cameras) or the given cameras
// drawn in depth order, always a quarter of the screen's width and height.
// The texture handed to onResult is the caller's to release and destroy.

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Camera;
class RenderTexture;
} // namespace Engine

namespace Vellgate::UI::Core {

class IScreenGrab {
public:
    using Result = std::function<void(std::shared_ptr<Engine::RenderTexture>)>;
    virtual ~IScreenGrab() = default;
    // scale is accepted and not applied.
    virtual void GetScreenShot(Result onResult, const std::vector<Engine::Camera*>* cameras, float scale) = 0;
};

} // namespace Vellgate::UI::Core
