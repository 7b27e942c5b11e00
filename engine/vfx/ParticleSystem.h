#pragma once
// A particle effect's life cycle without drawing: the game needs to know
// when an effect is emitting and when its last particle is gone, so a
// pooled effect goes back to its pool on the frame it ends.
//
// Play starts the effect: after startDelay it emits for duration seconds
// (looping: until Stop), or, with Play(seconds), for that long when
// positive and until Stop otherwise. Stop ends the emission; the effect
// stays alive until the last emission plus startLifetime, the longest a
// particle lives, and Stop(true) clears it at once. Stopped before it
// began emitting, it has nothing alive. When it goes from alive to dead
// onStopped runs once, in the frame's update (or inside Stop(true) or a
// Stop during the delay). Play while playing starts over.
//
// Time moves with the scaled frame time (useUnscaledTime: unscaled); a
// paused game holds the effect. Advance(dt) steps it by hand (tests).
// Nothing here allocates after set-up.

#include "engine/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

class ParticleSystem : public Behaviour {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other)
        : Behaviour(other), duration(other.duration), looping(other.looping), startDelay(other.startDelay),
          startLifetime(other.startLifetime), playOnAwake(other.playOnAwake), useUnscaledTime(other.useUnscaledTime),
          bursts(other.bursts) {}

    float duration = 5.0f;
    bool looping = false;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    bool playOnAwake = false;
    bool useUnscaledTime = false;
    // Particles emitted at once, count at seconds into the emission (drawn
    // in the window; headless only kept, so effects can size them).
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    std::vector<Burst> bursts;
    std::function<void()> onStopped;

    void Play();
    void Play(float emitSeconds);
    void Stop(bool clear = false);
    void Advance(float dt);

    // Emitting or waiting for its delay.
    bool isPlaying() const { return _alive && _emitting; }
    bool isEmitting() const { return _alive && _emitting && _time >= startDelay; }
    bool IsAlive() const { return _alive; }
    float time() const { return _time; }

    static void Reflect(TypeBuilder<ParticleSystem>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void Begin(float emitSeconds, bool untilStopped);
    void End();

    float _time = 0.0f;
    float _emitFor = 0.0f;
    bool _untilStopped = false;
    bool _emitting = false;
    bool _alive = false;
    float _deadAt = 0.0f;
};

} // namespace Engine
