/*
 * Runs a particle effect as a small state machine driven by Advance. Begin resets the clock and
 * counters, Advance ages the particles, emits what the elapsed time calls for and decides when the
 * emission is over, and End reports the death through onStopped. _emitting and _alive are separate
 * because the effect outlasts its emission until _deadAt. Being enabled joins the system to the
 * render side, which collects the particles through AppendEffects.
 */
#include "engine/vfx/ParticleSystem.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/EffectSourceLink.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ParticleBurst::Reflect(TypeBuilder<ParticleBurst>& t) {
    t.Name("ParticleBurst").Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

// onStopped and the shape mesh renderer are not copied, so a clone needs its own set. The material
// is shared with the source.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), duration(other.duration), looping(other.looping), startDelay(other.startDelay),
      startLifetime(other.startLifetime), playOnAwake(other.playOnAwake), useUnscaledTime(other.useUnscaledTime),
      simulationSpeed(other.simulationSpeed), rateOverTime(other.rateOverTime), bursts(other.bursts),
      maxParticles(other.maxParticles), startSpeed(other.startSpeed), startSize(other.startSize),
      startRotation(other.startRotation), startColor(other.startColor), randomSeed(other.randomSeed),
      material(other.material), scalingMode(other.scalingMode), textureSheetAnimation(other.textureSheetAnimation),
      rendererEnabled(other.rendererEnabled), _velocityOverLifetimeX(other._velocityOverLifetimeX) {}

// An effect that code has already started is left running, not restarted.
void ParticleSystem::Start() {
    if (playOnAwake && !_alive) Play();
}

void ParticleSystem::Play() { Begin(duration, looping); }

// The negated test sends zero, negative and NaN lengths alike to the until-stopped form.
void ParticleSystem::Play(float emitSeconds) { Begin(emitSeconds, !(emitSeconds > 0.0f)); }

// Resets the clock, the carry and the burst and vertex positions, but leaves particles already out
// to live on; they still count towards maxParticles.
void ParticleSystem::Begin(float emitSeconds, bool untilStopped) {
    ++_plays;
    _time = 0.0f;
    _emitFor = std::max(emitSeconds, 0.0f);
    _untilStopped = untilStopped;
    _emitting = true;
    _alive = true;
    _emitCarry = 0.0f;
    _nextBurst = 0;
    _nextVertex = 0;
    _random.InitState(randomSeed);
    // Reserving the whole cap here keeps Emit from reallocating during play.
    if (maxParticles > 0 && _particles.capacity() < static_cast<std::size_t>(maxParticles))
        _particles.reserve(static_cast<std::size_t>(maxParticles));
}

// Once the emission has ended, a plain Stop changes nothing and does not move _deadAt, but a
// clearing Stop still ends the effect at once.
void ParticleSystem::Stop(bool clear) {
    if (!_alive || _ending) return;
    if (clear || _time < startDelay) {
        _particles.clear();
        End();
        return;
    }
    if (_emitting) {
        _emitting = false;
        // The newest particle can be born no later than now, so one lifetime more covers them all:
        // stopped at 2 s with a lifetime of 5, the effect dies at 7 s.
        _deadAt = _time + std::max(startLifetime, 0.0f);
    }
}

// While still emitting, only the present particles go and new ones keep coming. The _ending test
// keeps a Clear made inside onStopped from entering End again.
void ParticleSystem::Clear() {
    _particles.clear();
    if (_alive && !_emitting && !_ending) End();
}

void ParticleSystem::End() {
    // The callback sees the effect still alive, as its last moment; a Stop
    // from inside it does nothing, a Play from inside it starts over.
    _emitting = false;
    _ending = true;
    // A Play inside the callback raises _plays, so the comparison below fails and the restarted
    // effect stays alive.
    const std::uint32_t play = _plays;
    if (onStopped) onStopped();
    _ending = false;
    if (_plays == play) _alive = false;
}

// Returns a member vector that is refilled on each call, so the result holds only until the next
// call.
std::vector<ParticleSystem*>& ParticleSystem::Family() {
    _family.clear();
    sceneObject()->GetComponentsInChildren(_family, true);
    // This system first, whatever the search order.
    auto self = std::find(_family.begin(), _family.end(), this);
    // The rotation moves this system to the front and keeps the others in order: A, B, this, C
    // becomes this, A, B, C.
    if (self == _family.end()) _family.insert(_family.begin(), this);
    else std::rotate(_family.begin(), self, self + 1);
    return _family;
}

void ParticleSystem::PlayWithChildren() {
    for (ParticleSystem* system : Family())
        system->Play();
}

void ParticleSystem::StopWithChildren(ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Family())
        system->Stop(behavior);
}

void ParticleSystem::ClearWithChildren() {
    for (ParticleSystem* system : Family())
        system->Clear();
}

void ParticleSystem::Update() { Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

// Walks the mesh's vertices by a running counter, so three vertices give 0, 1, 2, 0 and so on. A
// missing renderer or mesh falls back to the object's position, as does a mesh with no vertices,
// which also keeps the modulo from dividing by zero.
Vector3 ParticleSystem::BirthPosition() {
    if (_shapeMeshRenderer && _shapeMeshRenderer->mesh() && !_shapeMeshRenderer->mesh()->vertices().empty()) {
        const std::vector<Vector3>& vertices = _shapeMeshRenderer->mesh()->vertices();
        const Vector3 local = vertices[_nextVertex % vertices.size()];
        ++_nextVertex;
        return _shapeMeshRenderer->transform()->TransformPoint(local);
    }
    return transform()->position();
}

// Births beyond maxParticles are dropped, not postponed, since the caller has already taken them
// off the carry or moved past their burst. A zero or negative count emits nothing.
void ParticleSystem::Emit(int count) {
    const Vector3 forward = transform()->forward();
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        Particle particle;
        particle.position = BirthPosition();
        particle.velocity = forward * startSpeed;
        particle.velocity.x += _random.Range(_velocityOverLifetimeX.x, _velocityOverLifetimeX.y);
        particle.lifetime = std::max(startLifetime, 0.0f);
        particle.rotation = startRotation;
        _particles.push_back(particle);
    }
}

void ParticleSystem::Advance(float dt) {
    dt *= simulationSpeed;
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    // Particles outlive nothing: those born earlier age and move first, so
    // a particle is born at age 0 on the step that emits it.
    std::size_t kept = 0;
    // Survivors are moved down over the expired in one pass, which keeps their birth order and
    // needs no second vector.
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        Particle& particle = _particles[i];
        particle.age += dt;
        if (particle.age >= particle.lifetime) continue;
        particle.position += particle.velocity * dt;
        _particles[kept++] = particle;
    }
    _particles.resize(kept);
    if (!_alive) return;
    const float before = _time;
    _time += dt;
    if (_emitting && _time >= startDelay) {
        // Only the part of the step inside the emission window counts. With a delay of 1, a step
        // from 0.5 s to 1.5 s covers 0 to 0.5 of the emission.
        const float emittedSince = std::max(before, startDelay) - startDelay;
        float emittedUntil = _time - startDelay;
        // A step that runs past the end of a timed emission must not emit for the excess.
        if (!_untilStopped) emittedUntil = std::min(emittedUntil, _emitFor);
        if (emittedUntil > emittedSince) {
            // The fraction is carried over so that low rates still add up: 0.5 s at 5 a second
            // gives 2.5, so 2 are born now and 0.5 waits for the next step.
            _emitCarry += (emittedUntil - emittedSince) * std::max(rateOverTime, 0.0f);
            const float whole = std::floor(_emitCarry);
            _emitCarry -= whole;
            Emit(static_cast<int>(whole));
        }
        // Bursts must be sorted by time, because the loop stops at the first one not yet due. This
        // runs even when the window has no length, so a burst at time 0 fires in a zero-length
        // emission, while one set later than a timed emission's end never fires.
        for (; _nextBurst < bursts.size() && bursts[_nextBurst].time <= emittedUntil; ++_nextBurst)
            Emit(bursts[_nextBurst].count);
    }
    // The death time is counted from the planned end, not from _time, so the step length does not
    // shift it: no delay, 5 s of emission and a lifetime of 5 give 10 s.
    if (_emitting && !_untilStopped && _time >= startDelay + _emitFor) {
        _emitting = false;
        _deadAt = startDelay + _emitFor + std::max(startLifetime, 0.0f);
    }
    if (!_emitting && _time >= _deadAt) {
        // Particles are born at age 0 at the end of a step, so some can still be short of their
        // lifetime here; clearing them leaves a dead effect with none.
        _particles.clear();
        End();
    }
}

// Leaves here as well, so the link is dropped even if OnDisable did not run first.
ParticleSystem::~ParticleSystem() { _pipelineLink.Leave(*this); }

void ParticleSystem::OnEnable() { _pipelineLink.Join(*this); }

void ParticleSystem::OnDisable() { _pipelineLink.Leave(*this); }

// Size and colour are read from the system at draw time, not stored per particle, so changing them
// also alters particles already out.
void ParticleSystem::AppendEffects(DrawList& list) const {
    if (!rendererEnabled) return;
    const int layer = sceneObject()->layer();
    for (const Particle& particle : _particles)
        list.particles.push_back(ParticleDraw{particle.position, startSize, startColor, layer});
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Name("ParticleSystem")
        .Base<Behaviour>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("textureSheetAnimation", &ParticleSystem::textureSheetAnimation);
}

void ParticleTextureSheetAnimation::Reflect(TypeBuilder<ParticleTextureSheetAnimation>& t) {
    // The enum is registered on first need; the lookup keeps a repeated call from registering it
    // twice.
    if (!t.registry().Find<Animation>())
        t.registry().Register<Animation>([](TypeBuilder<Animation>& e) {
            e.Name("ParticleTextureSheetAnimation.Animation")
                .Value("WholeSheet", Animation::WholeSheet)
                .Value("SingleRow", Animation::SingleRow);
        });
    t.Name("ParticleTextureSheetAnimation")
        .Field("enabled", &ParticleTextureSheetAnimation::enabled)
        .Field("numTilesX", &ParticleTextureSheetAnimation::numTilesX)
        .Field("numTilesY", &ParticleTextureSheetAnimation::numTilesY)
        .Field("animation", &ParticleTextureSheetAnimation::animation)
        .Field("rowIndex", &ParticleTextureSheetAnimation::rowIndex)
        .Field("cycleCount", &ParticleTextureSheetAnimation::cycleCount)
        .Field("frameOverTimeCurveMin", &ParticleTextureSheetAnimation::frameOverTimeCurveMin)
        .Field("frameOverTimeCurve", &ParticleTextureSheetAnimation::frameOverTimeCurve)
        .Field("frameOverTimeConstant", &ParticleTextureSheetAnimation::frameOverTimeConstant);
}

} // namespace Engine
