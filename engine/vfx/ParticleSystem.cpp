#include "engine/vfx/ParticleSystem.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Engine {

void ParticleSystem::Start() {
    if (playOnAwake && !_alive) Play();
}

void ParticleSystem::Play() { Begin(duration, looping); }

void ParticleSystem::Play(float emitSeconds) { Begin(emitSeconds, !(emitSeconds > 0.0f)); }

void ParticleSystem::Begin(float emitSeconds, bool untilStopped) {
    _time = 0.0f;
    _emitFor = std::max(emitSeconds, 0.0f);
    _untilStopped = untilStopped;
    _emitting = true;
    _alive = true;
}

void ParticleSystem::Stop(bool clear) {
    if (!_alive) return;
    if (clear || _time < startDelay) {
        End();
        return;
    }
    if (_emitting) {
        _emitting = false;
        _deadAt = _time + std::max(startLifetime, 0.0f);
    }
}

void ParticleSystem::End() {
    _alive = false;
    _emitting = false;
    if (onStopped) onStopped();
}

void ParticleSystem::Update() { Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Advance(float dt) {
    if (!_alive || !(dt > 0.0f)) return;
    _time += dt;
    if (_emitting && !_untilStopped && _time >= startDelay + _emitFor) {
        _emitting = false;
        _deadAt = startDelay + _emitFor + std::max(startLifetime, 0.0f);
    }
    if (!_emitting && _time >= _deadAt) End();
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Name("ParticleSystem")
        .Base<Behaviour>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
}

} // namespace Engine
