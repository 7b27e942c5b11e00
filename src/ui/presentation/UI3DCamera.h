#pragma once
// The auxiliary camera that draws 3D models inside UI screens. Least form: a
// plain behaviour (no camera back end yet) that the presentation issue
// grows; the composition root binds the one of the auxiliary cameras.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Presentation {

class UI3DCamera : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<UI3DCamera>& t);
};

} // namespace Vellgate::UI::Presentation
