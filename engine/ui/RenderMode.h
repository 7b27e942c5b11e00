#pragma once
// How a root canvas is placed: over the screen in pixels, on a plane in
// front of a camera, or as an ordinary object of the world.

namespace Engine {

enum class RenderMode {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
    WorldSpace = 2,
};

} // namespace Engine
