#pragma once
// The parallax skyline set-up: its own camera (may be absent), which the
// camera theme controller switches and clears to the fog colour, and its
// background renderer, which carries the skyline gradient.

#include "engine/scene/Behaviour.h"

namespace Engine {
class MeshRenderer;
}

namespace Vellgate::Rendering {

class SkylineSetup : public Engine::Behaviour {
public:
    Engine::Behaviour* parallaxCamera() const { return _parallaxCamera; }
    void setParallaxCamera(Engine::Behaviour* camera) { _parallaxCamera = camera; }
    Engine::MeshRenderer* backgroundRenderer() const { return _backgroundRenderer; }
    void setBackgroundRenderer(Engine::MeshRenderer* renderer) { _backgroundRenderer = renderer; }

private:
    Engine::Behaviour* _parallaxCamera = nullptr;
    Engine::MeshRenderer* _backgroundRenderer = nullptr;
};

} // namespace Vellgate::Rendering
