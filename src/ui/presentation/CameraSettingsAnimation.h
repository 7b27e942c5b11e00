#pragma once
// Animates camera settings from the data's start values (or where they are)
// to its end values over the data's duration, on the active tween manager;
// without one, or with no duration, they jump to the end. A new Animate
// replaces the running one. The settings must outlive the animation.

#include "ui/presentation/CameraSettingsAnimationData.h"

#include <memory>

namespace Engine {
class Tween;
}

namespace Vellgate::UI::Presentation {

class CameraSettingsAnimation {
public:
    ~CameraSettingsAnimation();
    void Animate(CameraSettings& settings, const CameraSettingsAnimationData& data, bool startFromCurrent);

private:
    std::shared_ptr<Engine::Tween> _running;
};

} // namespace Vellgate::UI::Presentation
