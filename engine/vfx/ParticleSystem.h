#pragma once
// A particle effect: its life cycle, and its particles simulated on the
// CPU the same way in the headless and the window build (the window only
// draws what this holds), so a run's effects are deterministic.
//
// Life cycle. Play starts the effect: after startDelay it emits for
// duration seconds (looping: until Stop), or, with Play(seconds), for that
// long when positive and until Stop otherwise. Stop ends the emission; the
// effect stays alive until the last emission plus startLifetime, the
// longest a particle lives, and Stop(true) (StopEmittingAndClear) clears
// it at once. Stopped before it began emitting, it has nothing alive. When
// it goes from alive to dead onStopped runs once, in the frame's update
// (or inside a clearing Stop, a Clear after the emission ended, or a Stop
// during the delay); inside it the effect still counts as alive. Play
// while playing starts over.
//
// Particles. While emitting, rateOverTime particles a second and each
// burst once per play, up to maxParticles alive; each lives startLifetime
// seconds and moves with startSpeed along the object's forward plus an x
// velocity drawn between the two ends of velocityOverLifetimeX. They are
// born at the object's position, or, with a shape mesh renderer, at that
// mesh's vertices in turn (in world space). The draws come from the
// system's own generator, reseeded with randomSeed at every Play.
//
// Time moves with the scaled frame time (useUnscaledTime: unscaled) times
// simulationSpeed; a paused game holds the effect. Advance(dt) steps it by
// hand (tests). The ...WithChildren forms act on this system and every
// particle system below its object. Nothing here allocates after the
// first play.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/render/EffectSourceLink.h"
#include "engine/render/IEffectSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/vfx/Particle.h"
#include "engine/vfx/ParticleBurst.h"
#include "engine/vfx/ParticleSystemStopBehavior.h"
#include "engine/vfx/ParticleTextureSheetAnimation.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Material;
class MeshRenderer;
template <class T>
class TypeBuilder;

class ParticleSystem : public Behaviour, public IEffectSource {
public:
    ParticleSystem() = default;
    // Designer fields only: a copy starts stopped and empty.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    float duration = 5.0f;
    bool looping = false;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    bool playOnAwake = false;
    bool useUnscaledTime = false;
    float simulationSpeed = 1.0f;
    float rateOverTime = 0.0f;
    using Burst = ParticleBurst;
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    float startSpeed = 0.0f;
    float startSize = 1.0f;
    // Degrees each particle is born turned by.
    float startRotation = 0.0f;
    Color startColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::int32_t randomSeed = 1;
    // What the window draws each particle with, as a camera-facing quad.
    std::shared_ptr<Material> material;
    std::function<void()> onStopped;
    // How the object's scale reaches the particles: the whole hierarchy's,
    // the object's own, or only the emitting shape's.
    enum class ScalingMode : std::int32_t { Hierarchy = 0, Local = 1, Shape = 2 };
    ScalingMode scalingMode = ScalingMode::Local;
    ParticleTextureSheetAnimation textureSheetAnimation;
    // The system's own drawing of its particles; off while another drawer
    // (a UI graphic) shows them.
    bool rendererEnabled = true;

    void Play();
    void Play(float emitSeconds);
    void Stop(bool clear = false);
    void Stop(ParticleSystemStopBehavior behavior) {
        Stop(behavior == ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    // Removes every particle; after the emission has ended the effect dies.
    void Clear();
    void Advance(float dt);

    void PlayWithChildren();
    void StopWithChildren(ParticleSystemStopBehavior behavior);
    void ClearWithChildren();

    void SetVelocityOverLifetimeX(float min, float max) { _velocityOverLifetimeX = Vector2(min, max); }
    Vector2 velocityOverLifetimeX() const { return _velocityOverLifetimeX; }
    // Null: born at the object's position.
    void SetShapeMeshRenderer(MeshRenderer* renderer) { _shapeMeshRenderer = renderer; }
    MeshRenderer* shapeMeshRenderer() const { return _shapeMeshRenderer; }

    // Emitting or waiting for its delay.
    bool isPlaying() const { return _alive && _emitting; }
    bool isEmitting() const { return _alive && _emitting && _time >= startDelay; }
    bool IsAlive() const { return _alive; }
    float time() const { return _time; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    std::span<const Particle> particles() const { return _particles; }

    int effectId() const override { return instanceId(); }
    void AppendEffects(DrawList& list) const override;

    static void Reflect(TypeBuilder<ParticleSystem>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    EffectSourceLink _pipelineLink;
    void Begin(float emitSeconds, bool untilStopped);
    void End();
    void Emit(int count);
    Vector3 BirthPosition();
    // Every particle system at or below this object, this one first.
    std::vector<ParticleSystem*>& Family();

    float _time = 0.0f;
    float _emitFor = 0.0f;
    bool _untilStopped = false;
    bool _emitting = false;
    bool _alive = false;
    bool _ending = false;
    std::uint32_t _plays = 0;
    float _deadAt = 0.0f;
    float _emitCarry = 0.0f;
    std::size_t _nextBurst = 0;
    std::size_t _nextVertex = 0;
    Vector2 _velocityOverLifetimeX{0.0f};
    MeshRenderer* _shapeMeshRenderer = nullptr;
    Random _random;
    std::vector<Particle> _particles;
    std::vector<ParticleSystem*> _family;
};

} // namespace Engine
