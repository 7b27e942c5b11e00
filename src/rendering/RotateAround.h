#pragma once
// A steady spin of its own transform about its local up axis, in degrees
// per second of engine time.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class RotateAround : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RotateAround>& t);

    float speed = 40.0f;

protected:
    void Update() override;
};

} // namespace Vellgate::Rendering
