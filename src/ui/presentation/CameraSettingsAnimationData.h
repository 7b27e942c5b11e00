#pragma once
// How a rendered image's camera moves when a screen opens: from start to
// end settings over duration seconds.

#include "ui/presentation/CameraSettings.h"

namespace Vellgate::UI::Presentation {

struct CameraSettingsAnimationData {
    CameraSettings start;
    CameraSettings end;
    float duration = 0.0f;
};

} // namespace Vellgate::UI::Presentation
