#pragma once
// Plays the effect on its own object (Play(0)) when it starts, if there is
// one.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class DumbPlayVFX : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<DumbPlayVFX>& t);

protected:
    void Start() override;
};

} // namespace Vellgate::Rendering
