#include "run/camera/CameraThemeController.h"

#include "engine/scene/Behaviour.h"
#include "rendering/SkylineSetup.h"

namespace Vellgate::Run::Camera {

void CameraThemeController::ToggleParallaxCamera(bool enabled) {
    if (_skylineSetup && _skylineSetup->parallaxCamera()) _skylineSetup->parallaxCamera()->setEnabled(enabled);
}

} // namespace Vellgate::Run::Camera
