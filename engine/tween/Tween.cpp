/*
 * Runs a tween's clock through delay, loops, direction, jumps and end. Advance is the entry for
 * each step and hands over to AdvanceBackwards or Finish where needed; the value itself is set
 * through the subclass's Apply. Begin runs once, guarded by _started, ahead of the first Apply.
 */
#include "engine/tween/Tween.h"

namespace Engine {

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!_loopable) return *this;
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    _curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

float Tween::Eased(float t) const { return _curve ? _curve->Evaluate(t) : Easing::Evaluate(_ease, t, _overshoot); }

float Tween::LoopPosition() const {
    const float raw = _duration > 0.0f ? _elapsed / _duration : 1.0f;
    // Every second yoyo loop is mirrored: 0.5 into a loop of 2 gives 0.25 at first, but 0.75 after
    // one completed loop.
    const bool backwards = _loopType == LoopType::Yoyo && (_completedLoops % 2) == 1;
    return Eased(backwards ? 1.0f - raw : raw);
}

void Tween::Advance(float deltaTime) {
    if (!_active || !_playing) return;
    if (_link.assigned() && !_link) {
        _active = false;
        return;
    }
    if (_backwards) {
        AdvanceBackwards(deltaTime);
        return;
    }
    if (_delayLeft < 0.0f) _delayLeft = _delay > 0.0f ? _delay : 0.0f;
    if (_delayLeft > 0.0f) {
        _delayLeft -= deltaTime;
        if (_delayLeft > 0.0f) return;
        // Time beyond the delay goes into the animation: with 0.1 of delay left, a step of 0.25
        // passes on 0.15.
        deltaTime = -_delayLeft;
        _delayLeft = 0.0f;
    }
    if (!_started) {
        _started = true;
        Begin();
    }
    // Without this exit, the loop below would never end for an endless tween of zero duration.
    if (_duration <= 0.0f) {
        Finish();
        return;
    }
    _elapsed += deltaTime;
    // A long step can pass several loops: duration 1, 3 loops and 2.5 elapsed end 0.5 into the
    // third.
    while (_elapsed >= _duration) {
        if (_loops != -1 && _completedLoops + 1 >= _loops) {
            Finish();
            return;
        }
        _elapsed -= _duration;
        ++_completedLoops;
    }
    Apply(LoopPosition());
    if (_onUpdate) _onUpdate();
}

void Tween::AdvanceBackwards(float deltaTime) {
    if (!_started) {
        _started = true;
        Begin();
        _elapsed = _duration;
    }
    _delayLeft = 0.0f;
    // An odd count would make LoopPosition mirror a yoyo on the way back.
    _completedLoops = 0;
    _elapsed -= deltaTime;
    if (_elapsed <= 0.0f || _duration <= 0.0f) {
        _elapsed = 0.0f;
        _complete = true;
        _active = false;
        Apply(Eased(0.0f));
        if (_onUpdate) _onUpdate();
        if (_onComplete) _onComplete();
        return;
    }
    Apply(LoopPosition());
    if (_onUpdate) _onUpdate();
}

// The end of the last loop: the end value, or the start for a yoyo that
// ends going back.
void Tween::Finish() {
    // Two yoyo loops end at the start, three at the end value.
    const bool endsAtStart = _loopType == LoopType::Yoyo && _loops != -1 && (_loops % 2) == 0;
    _elapsed = _duration;
    if (_loops != -1) _completedLoops = _loops;
    // Marked as done before Apply and the callbacks, so a Kill or Complete from inside them
    // returns at once.
    _complete = true;
    _active = false;
    // A designer curve may end off 1 (or start off 0): its ends are its own.
    Apply(_curve ? Eased(endsAtStart ? 0.0f : 1.0f) : (endsAtStart ? 0.0f : 1.0f));
    if (_onUpdate) _onUpdate();
    if (_onComplete) _onComplete();
}

float Tween::elapsedPercentage() const {
    if (_complete || _duration <= 0.0f) return _complete || _started ? 1.0f : 0.0f;
    const float fraction = _elapsed / _duration;
    return fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
}

void Tween::Goto(float time) {
    if (!_active) return;
    _delayLeft = 0.0f;
    if (!_started) {
        _started = true;
        Begin();
    }
    if (time >= _duration) {
        Finish();
        return;
    }
    const float target = time < 0.0f ? 0.0f : time;
    // A sequence must put its parts back before Apply replays them up to the target.
    if (target < _elapsed) OnRewind();
    _completedLoops = 0;
    _elapsed = target;
    Apply(LoopPosition());
}

void Tween::Rewind() {
    if (!_active) return;
    if (_started) {
        _elapsed = 0.0f;
        _completedLoops = 0;
        OnRewind();
        Apply(LoopPosition());
    }
    // The delay will run again, but _started stays true, so the start value is not read anew.
    _delayLeft = -1.0f;
    _playing = false;
}

void Tween::Kill(bool complete) {
    if (!_active) return;
    if (!complete) {
        _active = false;
        return;
    }
    if (!_started) {
        _started = true;
        // Apply may work from the start value even at the end, so it is read first.
        Begin();
    }
    Finish();
}

} // namespace Engine
