#pragma once
// On the light object: every frame the global "_LightDirection" becomes the
// object's forward (x, y, z, 0), the direction the world's custom lighting
// shades by.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Rendering {

class CustomDirectionalLight : public Engine::Behaviour {
public:
    void ApplyLightDirection();
    static int LightDirection();

protected:
    void Update() override { ApplyLightDirection(); }
};

} // namespace Vellgate::Rendering
