/*
 * Holds back a particle system's start by a random wait. Awake takes over the system's own start
 * and lengthens its duration; OnEnable then stops the system and starts the routine that plays it
 * after the wait, which OnDisable cancels.
 */
#include "ui/core/PlayParticleWithDelay.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/vfx/ParticleSystem.h"

namespace Vellgate::UI::Core {

void PlayParticleWithDelay::Awake() {
    Engine::ParticleSystem* system = _particleSystem;
    if (!system) return;
    // The system would otherwise start itself in its first frame, ahead of
    // the wait.
    _playsOnItsOwn = system->playOnAwake;
    system->playOnAwake = false;
    const bool wasPlaying = system->isPlaying() || _playsOnItsOwn;
    system->Stop(true);
    // Drawn once, while the system is stopped: a duration of 2 with extraDurationRange 0.5 to 1
    // becomes 2.5 to 3.
    system->duration += Engine::Random::shared().Range(extraDurationRange.x, extraDurationRange.y);
    if (wasPlaying) system->Play();
}

void PlayParticleWithDelay::OnEnable() {
    Engine::ParticleSystem* system = _particleSystem;
    // A system that neither plays now nor was set to start itself is left alone.
    if (!system || !(system->isPlaying() || _playsOnItsOwn)) return;
    system->Stop(true);
    StartRoutine(WaitAndPlay());
}

void PlayParticleWithDelay::OnDisable() {
    StopAllRoutines();
    // The cancelled routine never reaches its own reset.
    _waiting = false;
}

Engine::Routine PlayParticleWithDelay::WaitAndPlay() {
    _waiting = true;
    co_yield Engine::WaitForSeconds(Engine::Random::shared().Range(delayRange.x, delayRange.y));
    _waiting = false;
    if (_particleSystem) _particleSystem->Play();
}

std::unique_ptr<Engine::Component> PlayParticleWithDelay::Clone() const {
    auto copy = std::unique_ptr<PlayParticleWithDelay>(new PlayParticleWithDelay(*this));
    // Both flags describe the source's run, and the copy has not started a wait.
    copy->_playsOnItsOwn = false;
    copy->_waiting = false;
    return copy;
}

void PlayParticleWithDelay::Reflect(Engine::TypeBuilder<PlayParticleWithDelay>& t) {
    t.Name("PlayParticleWithDelay")
        .Base<Engine::Behaviour>()
        .Field("delayRange", &PlayParticleWithDelay::delayRange)
        .Field("extraDurationRange", &PlayParticleWithDelay::extraDurationRange)
        .Field("_particleSystem", &PlayParticleWithDelay::_particleSystem);
}

} // namespace Vellgate::UI::Core
