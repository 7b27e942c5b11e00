#pragma once
// The intro chunk's own props that the world rendering and the audio act
// on: the cinematic's effects (the hack-bomb explosion, the security
// camera's smoke and sparks, the truck's tyre smoke, one per drone), the
// drones' hover animators and their jitter animator, and the point the
// cinematic's sounds follow. It sits in the chunk's template beside the
// chunk, so every placed chunk (and every copy of it) hands its own
// objects to the presentation and the sounds, which live in the main scene.
//
// The level sits below the effect and animator kinds, so they are held as
// plain behaviours; whoever acts on them takes the kind it knows and skips
// the rest. Unset entries are skipped.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Level {

class IntroProps : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<IntroProps>& t);

    Engine::Behaviour* _hackBombExplosionVFX = nullptr;
    Engine::Behaviour* _securityCameraSmokeAndSparks = nullptr;
    Engine::Behaviour* _truckTireSmoke = nullptr;
    std::vector<Engine::Behaviour*> _droneEffects;
    std::vector<Engine::Behaviour*> _droneTransformAnimators;
    Engine::Behaviour* _droneJitterTransformAnimator = nullptr;
    Engine::Transform* _audioPivot = nullptr;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::Level
