#pragma once
// How a landing obstacle or a drone ride's hit shakes the run camera
// (designer record): the run camera's shake with these values.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

struct ObstacleCameraShake {
    float _shakeDelay = 0.0f;
    float _shakeDuration = 0.3f;
    float _shakeStrength = 0.5f;
    float _shakeFalloff = 1.0f;

    static void Reflect(Engine::TypeBuilder<ObstacleCameraShake>& t);
};

} // namespace Vellgate::Interactables
