#pragma once
// The auxiliary camera that renders 3D content (characters, rewards) into
// textures for the UI. Least form: a
// plain behaviour (no camera back end yet) that the presentation issue
// grows; the composition root binds the one of the auxiliary cameras.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Presentation {

class RenderTextureCamera : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RenderTextureCamera>& t);
};

} // namespace Vellgate::UI::Presentation
