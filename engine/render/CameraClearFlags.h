#pragma once

namespace Engine {

// What a camera clears its viewport to before drawing: the sky (headless
// and in the window, the background colour too), a solid background colour,
// only depth, or nothing.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

} // namespace Engine
