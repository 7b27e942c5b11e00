#pragma once
// Placed in the level: when the runner enters its volume it fades the
// current sky plate in (_skyplateState true) or out over _fadeTime
// seconds. Other colliders, and a level without a plate, change nothing.

#include "engine/physics/ITriggerReceiver.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class SkyplateTrigger final : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    bool _skyplateState = true;
    float _fadeTime = 2.0f;

    void OnTriggerEnter(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<SkyplateTrigger>& t);
};

} // namespace Vellgate::Rendering
