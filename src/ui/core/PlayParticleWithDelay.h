#pragma once
// Staggers an effect: a particle system that would start on its own when
// its object is enabled starts instead after a random wait in delayRange
// (game-time seconds), and each copy emits longer by a random extra from
// extraDurationRange, drawn once at creation. This component owns the
// system's own start from then on (its playOnAwake is taken over), so the
// system never plays at once on an enable; disabling cancels the wait.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class ParticleSystem;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class PlayParticleWithDelay : public Engine::Behaviour {
public:
    Engine::Vector2 delayRange{0.0f};
    Engine::Vector2 extraDurationRange{0.0f};
    Engine::ParticleSystem* _particleSystem = nullptr;

    bool waiting() const { return _waiting; }

    static void Reflect(Engine::TypeBuilder<PlayParticleWithDelay>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine WaitAndPlay();

    bool _playsOnItsOwn = false;
    bool _waiting = false;
};

} // namespace Vellgate::UI::Core
