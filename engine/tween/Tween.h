#pragma once
// One running animation of a value from where it is when the tween starts
// (after its delay) to an end value over a duration, shaped by an ease.
// Made by TweenManager, which advances it once a frame in the tween phase
// on the scaled clock, the unscaled one (SetIgnoreTimeScale), or a custom
// clock of the owner's (SetClock: a run's own game time). The start
// value is read on the first advance, so a tween created this frame starts
// from the value as it is then.
//
// Loops: SetLoops(n) plays n times (-1: for ever), restarting or going back
// and forth (Yoyo); sequences ignore it. A tween of zero duration completes on its first advance
// whatever its loops (it has no time to loop in).
//
// Callbacks: OnUpdate after every advance that moved the value (also the
// last), OnComplete once when the tween reaches its end or is completed;
// Kill without completing calls neither. A callback that throws is logged to
// the Console and kills its tween.
//
// Goto and Rewind move a live tween without its callbacks; Complete jumps
// to the end with them, Kill stops where it is without them.
//
// As a routine wait (yield the shared_ptr), it keeps waiting while it is
// active and not complete: a killed tween ends the wait too.
//
// Backwards: PlayBackwards runs the tween from where it is back to its start
// (from its end when it has not moved yet), without its delay and loops;
// reaching the start finishes it (isComplete, OnComplete once). Complete
// still jumps to the end value. PlayForward turns it round again.
//
// Linked: SetLink(object) binds the tween to a scene object's handle; once
// the object is destroyed the tween kills itself at its next advance (no
// callbacks), so it never touches what the object owned.

#include "engine/base/AnimationCurve.h"
#include "engine/routines/CustomWait.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Easing.h"

#include <functional>
#include <memory>

namespace Engine {

class TweenManager;

enum class LoopType { Restart = 0, Yoyo = 1 };

class Tween : public CustomWait {
public:
    ~Tween() override = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease) {
        _ease = ease;
        _overshoot = Easing::DefaultOvershoot;
        _curve.reset();
        return *this;
    }
    // The back eases with their own overshoot (1.70158 is the standard one).
    Tween& SetEase(Ease ease, float overshoot) {
        _ease = ease;
        _overshoot = overshoot;
        _curve.reset();
        return *this;
    }
    // A designer's curve instead of a standard ease: the position at time
    // fraction t is curve(t), also at the end (curve(1), which need not be
    // 1). The curve is copied.
    Tween& SetEase(const AnimationCurve& curve);
    const AnimationCurve* easeCurve() const { return _curve.get(); }
    Tween& SetDelay(float seconds) {
        _delay = seconds;
        return *this;
    }
    Tween& SetIgnoreTimeScale(bool value) {
        _ignoreTimeScale = value;
        return *this;
    }
    // A custom clock: each advance the tween moves by what the clock
    // answers (its step of this frame, in its own seconds) in place of the
    // frame's scaled or unscaled time; SetTimeScale still multiplies it. A
    // clock that throws kills its tween like a throwing callback. An empty
    // function goes back to the frame's clocks.
    Tween& SetClock(std::function<float()> clock) {
        _clock = std::move(clock);
        return *this;
    }
    bool hasCustomClock() const { return static_cast<bool>(_clock); }
    // This tween's own clock rate on top of the game's (1: as the clock
    // runs); the manager multiplies the frame time by it.
    Tween& SetTimeScale(float value) {
        _timeScale = value;
        return *this;
    }
    float timeScale() const { return _timeScale; }
    // Anything used as a key for TweenManager::Kill(target).
    Tween& SetTarget(const void* target) {
        _target = target;
        return *this;
    }
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Any scene object or component.
    Tween& SetLink(Object* object) {
        _link = object;
        return *this;
    }
    Tween& OnUpdate(std::function<void()> callback) {
        _onUpdate = std::move(callback);
        return *this;
    }
    Tween& OnComplete(std::function<void()> callback) {
        _onComplete = std::move(callback);
        return *this;
    }

    Ease ease() const { return _ease; }
    float duration() const { return _duration; }
    float delay() const { return _delay; }
    bool ignoreTimeScale() const { return _ignoreTimeScale; }
    const void* target() const { return _target; }
    int loops() const { return _loops; }
    int completedLoops() const { return _completedLoops; }
    bool inSequence() const { return _inSequence; }
    // Time into the current loop.
    float elapsed() const { return _elapsed; }
    // How far into the current loop, 0 to 1 (loops not counted; 1 once
    // complete, also for a zero duration).
    float elapsedPercentage() const;
    float overshoot() const { return _overshoot; }

    // Active: neither killed nor finished; the manager still advances it.
    bool isActive() const { return _active; }
    bool isPlaying() const { return _active && _playing; }
    bool isComplete() const { return _complete; }

    void Pause() { _playing = false; }
    void Play() { _playing = true; }
    void PlayBackwards() {
        _backwards = true;
        _playing = true;
    }
    void PlayForward() {
        _backwards = false;
        _playing = true;
    }
    bool isBackwards() const { return _backwards; }
    // Stops the tween; with complete, first jumps to the end value and calls
    // OnUpdate and OnComplete. Killing a finished tween does nothing.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Jumps to a time of the first loop (clamped to it) and applies the
    // value there without calling OnUpdate or OnComplete; a finished tween
    // is left alone. Goto the duration or beyond completes it.
    void Goto(float time);
    // Back to the start value, delay and loops included, paused; a finished
    // tween is left alone (its manager has forgotten it).
    void Rewind();

    bool keepWaiting() override { return _active && !_complete; }

protected:
    explicit Tween(float duration) : _duration(duration) {}
    // Read the start value; called once, before the first Apply.
    virtual void Begin() = 0;
    // Set the value at eased position t (0 start, 1 end; beyond for
    // overshooting eases).
    virtual void Apply(float t) = 0;
    void setDuration(float value) { _duration = value; }
    bool started() const { return _started || _delayLeft >= 0.0f; }
    // A sequence puts its parts back to their start.
    virtual void OnRewind() {}
    // For tweens that cannot repeat: SetLoops is ignored from then on.
    void disableLoops() { _loopable = false; }

private:
    friend class TweenManager;
    friend class Sequence;
    void Advance(float deltaTime);
    void AdvanceBackwards(float deltaTime);
    void Finish();
    float LoopPosition() const;
    float Eased(float t) const;

    float _duration;
    float _delay = 0.0f;
    float _delayLeft = -1.0f; // negative until the first advance
    float _elapsed = 0.0f;
    int _loops = 1;
    int _completedLoops = 0;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Easing::Default;
    float _overshoot = Easing::DefaultOvershoot;
    std::shared_ptr<const AnimationCurve> _curve;
    bool _ignoreTimeScale = false;
    float _timeScale = 1.0f;
    bool _active = true;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _inSequence = false; // advanced by its sequence, not the manager
    bool _loopable = true;
    bool _backwards = false;
    Handle<Object> _link;
    const void* _target = nullptr;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    std::function<float()> _clock;
};

} // namespace Engine
