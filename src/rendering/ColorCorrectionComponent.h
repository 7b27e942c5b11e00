#pragma once
// The colour grading on the main camera: the lookup in use, the lookup it
// blends towards and the blend amount. The camera host switches it with the
// graphics quality; the colour-correction effect fills it.

#include "engine/scene/Behaviour.h"

namespace Engine {
class Texture;
}

namespace Vellgate::Rendering {

class ColorCorrectionComponent : public Engine::Behaviour {
public:
    const Engine::Texture* lookupTexture = nullptr;
    const Engine::Texture* blendTexture = nullptr;
    float blendAmount = 0.0f;
};

} // namespace Vellgate::Rendering
