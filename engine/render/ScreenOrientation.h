#pragma once
// The orientation the screen is shown in.

namespace Engine {

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
};

} // namespace Engine
