/*
 * Ties the effect's life to a particle system in both directions. OnPlay and OnStop drive the
 * system, while the handler set in Awake stops the effect when the system ends by itself.
 * _systemEnding makes the effect count as inactive during that report.
 */
#include "rendering/ParticleSystemVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/vfx/ParticleSystem.h"

namespace Vellgate::Rendering {

// Looked up on first use and cached; a failed lookup is not remembered, so the next call tries
// again.
Engine::ParticleSystem* ParticleSystemVFX::particleSystem() const {
    if (!_particleSystem) _particleSystem = GetComponent<Engine::ParticleSystem>();
    return _particleSystem;
}

bool ParticleSystemVFX::isEffectActive() const {
    Engine::ParticleSystem* system = particleSystem();
    return system && system->IsAlive() && !_systemEnding;
}

void ParticleSystemVFX::Awake() {
    Engine::ParticleSystem* system = particleSystem();
    if (!system) return;
    // Comes before the handler is set, so a report raised by this stop does not reach the effect.
    if (system->isPlaying()) system->StopWithChildren(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // The system reports from its last moment, while it still counts as
    // alive; the effect already takes it as ended, so a composite above it
    // sees no child playing.
    system->onStopped = [this] {
        _systemEnding = true;
        StopEnded();
        // Lowered again at once, or the effect would stay inactive on its next play.
        _systemEnding = false;
    };
}

void ParticleSystemVFX::OnPlay() {
    Engine::ParticleSystem* system = particleSystem();
    if (!system) return;
    // Clearing covers the same systems as the play that follows: with the children or without
    // them.
    if (_clearParticlesOnPlay) {
        if (_controlChildParticleSystems) system->ClearWithChildren();
        else system->Clear();
    }
    if (_controlChildParticleSystems) system->PlayWithChildren();
    else system->Play();
}

void ParticleSystemVFX::OnStop() {
    Engine::ParticleSystem* system = particleSystem();
    if (!system || !system->IsAlive()) return;
    if (_controlChildParticleSystems) system->StopWithChildren(_stopBehavior);
    else system->Stop(_stopBehavior);
}

void ParticleSystemVFX::Reflect(Engine::TypeBuilder<ParticleSystemVFX>& t) {
    t.Name("ParticleSystemVFX")
        .Base<VFX>()
        .Field("_stopBehavior", &ParticleSystemVFX::_stopBehavior)
        .Field("_controlChildParticleSystems", &ParticleSystemVFX::_controlChildParticleSystems)
        .Field("_clearParticlesOnPlay", &ParticleSystemVFX::_clearParticlesOnPlay);
}

} // namespace Vellgate::Rendering
