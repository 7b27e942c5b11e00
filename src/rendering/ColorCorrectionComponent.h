#pragma once
// The colour grading on the main camera: the lookup in use, the lookup it
// blends towards and the blend amount. The camera host switches it with the
// graphics quality; the colour-correction effect fills it.

#include "engine/render/ColorGrading.h"

namespace Vellgate::Rendering {

// The engine's grading: the window renderer applies it after the camera.
class ColorCorrectionComponent : public Engine::ColorGrading {};

} // namespace Vellgate::Rendering
