#pragma once
// The holder of the auxiliary cameras (render-texture and UI 3D), made once
// from its template ("Rendering/AuxCameras") and kept across scene loads;
// without a template it makes its two cameras as bare children.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Presentation {
class RenderTextureCamera;
class UI3DCamera;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::Rendering {

class AuxCameras : public Engine::Behaviour {
public:
    UI::Presentation::RenderTextureCamera* renderTextureCamera = nullptr;
    UI::Presentation::UI3DCamera* ui3DRenderCamera = nullptr;

    // Makes the missing cameras as children of this object.
    void EnsureCameras();
    // A copy made from the template holds its own cameras.
    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<AuxCameras>& t);
};

} // namespace Vellgate::Rendering
