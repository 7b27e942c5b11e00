#pragma once
// The settings of a rendered image's camera that room screens animate.
// Least form: placement and field of view.

#include "engine/base/Math.h"

namespace Vellgate::UI::Presentation {

struct CameraSettings {
    Engine::Vector3 position{0.0f};
    float fieldOfView = 60.0f;
};

} // namespace Vellgate::UI::Presentation
