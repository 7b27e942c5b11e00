#pragma once
// Publishes its object's world position to the shaders every frame as the
// global vector "_CharacterWorldPosition" (w = 0), for the designers'
// shaders that react to the runner.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class CharacterShaderPosition : public Engine::Behaviour {
public:
    static constexpr const char* CharacterWorldPositionProperty = "_CharacterWorldPosition";
    static void Reflect(Engine::TypeBuilder<CharacterShaderPosition>& t);
    static int characterWorldPositionId();

protected:
    void Update() override;
};

} // namespace Vellgate::Rendering
