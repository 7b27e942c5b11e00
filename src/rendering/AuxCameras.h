#pragma once
// The holder of the auxiliary cameras (render-texture and UI 3D), made once
// from its template and kept across scene loads. Least form: it makes its
// two cameras as children when it has none (no template content yet).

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

    static void Reflect(Engine::TypeBuilder<AuxCameras>& t);
};

} // namespace Vellgate::Rendering
