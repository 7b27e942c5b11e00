#pragma once
// An effect that is a particle system: running while the system is alive
// (emitting, or its last particles still out).
// Play clears the old particles first (_clearParticlesOnPlay) and plays
// the system (and the systems below it with _controlChildParticleSystems);
// Stop stops it with _stopBehavior unless it is already stopped. When it
// wakes it stops and clears a system that is playing and asks the system
// to report its end, which stops the effect (raising stopped). Without a
// particle system on its object it is never running.

#include "engine/vfx/ParticleSystemStopBehavior.h"
#include "rendering/VFX.h"

namespace Engine {
class ParticleSystem;
}

namespace Vellgate::Rendering {

class ParticleSystemVFX : public VFX {
public:
    ParticleSystemVFX() = default;
    ParticleSystemVFX(const ParticleSystemVFX& other)
        : VFX(other), _stopBehavior(other._stopBehavior),
          _controlChildParticleSystems(other._controlChildParticleSystems),
          _clearParticlesOnPlay(other._clearParticlesOnPlay) {}

    bool isEffectActive() const override;
    Engine::ParticleSystem* particleSystem() const;

    Engine::ParticleSystemStopBehavior _stopBehavior = Engine::ParticleSystemStopBehavior::StopEmitting;
    bool _controlChildParticleSystems = false;
    bool _clearParticlesOnPlay = true;

    static void Reflect(Engine::TypeBuilder<ParticleSystemVFX>& t);

protected:
    void Awake() override;
    void OnPlay() override;
    void OnStop() override;

private:
    mutable Engine::ParticleSystem* _particleSystem = nullptr;
    bool _systemEnding = false;
};

} // namespace Vellgate::Rendering
