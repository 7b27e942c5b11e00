#pragma once
// The parallax skyline set-up. Least form: only its camera (may be absent),
// which the camera theme controller switches.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Rendering {

class SkylineSetup : public Engine::Behaviour {
public:
    Engine::Behaviour* parallaxCamera() const { return _parallaxCamera; }
    void setParallaxCamera(Engine::Behaviour* camera) { _parallaxCamera = camera; }

private:
    Engine::Behaviour* _parallaxCamera = nullptr;
};

} // namespace Vellgate::Rendering
