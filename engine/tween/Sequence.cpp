/*
 * Plays its parts from one timeline position. The adding methods place parts and stretch the
 * duration; once running, Apply turns the eased fraction into a time and advances each tween by
 * its share. _position keeps the time of the last Apply, so a smaller new time means going back.
 */
#include "engine/tween/Sequence.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Sequence::Sequence() : Tween(0.0f) {
    // Tween's own default, OutQuad, would bend the whole timeline.
    SetEase(Ease::Linear);
    disableLoops();
}

void Sequence::CheckOpen() const {
    // started() is also true while the sequence's delay runs, so parts are refused from then on.
    if (started()) throw InvalidOperationError("A sequence that has started cannot take new parts.");
}

float Sequence::LengthOf(const Tween& tween) {
    const float delay = tween.delay() > 0.0f ? tween.delay() : 0.0f;
    // Delay 0.5, duration 2 and 3 loops give 6.5: the delay counts once, not per loop.
    return delay + tween.duration() * static_cast<float>(tween.loops());
}

void Sequence::Add(float start, std::shared_ptr<Tween> tween) {
    // All checks come before the first change, so a refused tween and the sequence stay as they
    // were.
    CheckOpen();
    if (!tween) throw ArgumentNullError("tween");
    if (!std::isfinite(start) || start < 0.0f)
        throw ArgumentOutOfRangeError("atTime", "A time in a sequence must be finite and not negative.");
    if (tween.get() == this || tween->_inSequence || tween->started() || !tween->isActive())
        throw InvalidOperationError("Only a new tween that is in no sequence can join one.");
    if (tween->loops() < 0) throw InvalidOperationError("A tween that loops for ever cannot join a sequence.");
    tween->_inSequence = true;
    _lastStart = start;
    // The length is measured once, here: a delay or loop count set on the tween later does not
    // move the end.
    const float end = start + LengthOf(*tween);
    _end = std::max(_end, end);
    setDuration(std::max(duration(), end));
    _parts.push_back({start, std::move(tween), nullptr, false});
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    Add(_end, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    Add(_lastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atTime, std::shared_ptr<Tween> tween) {
    Add(atTime, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckOpen();
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw ArgumentOutOfRangeError("seconds", "An interval must be finite and not negative.");
    // _lastStart is left alone, so a Join after an interval still pairs with the tween before it.
    _end += seconds;
    setDuration(std::max(duration(), _end));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(_end, std::move(callback)); }

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    CheckOpen();
    if (!std::isfinite(atTime) || atTime < 0.0f)
        throw ArgumentOutOfRangeError("atTime", "A time in a sequence must be finite and not negative.");
    _parts.push_back({atTime, nullptr, std::move(callback), false});
    setDuration(std::max(duration(), atTime));
    return *this;
}

void Sequence::OnRewind() {
    // Latest parts first, so the earliest part's start value is what stays
    // where two parts drive the same value.
    for (auto it = _parts.rbegin(); it != _parts.rend(); ++it) {
        it->fired = false;
        if (!it->tween) continue;
        Tween& part = *it->tween;
        part._active = true;
        part._complete = false;
        part._playing = true;
        // _started stays true, so Begin does not run again and the start value first read is kept.
        // The -1 in _delayLeft below makes the part's delay run anew.
        if (part._started) {
            part._elapsed = 0.0f;
            part._completedLoops = 0;
            part.OnRewind();
            part.Apply(part.LoopPosition());
        }
        part._delayLeft = -1.0f;
    }
    // Makes the Apply that follows take the forward path: a Goto from 3 to 1 replays the parts
    // from 0 to 1.
    _position = 0.0f;
}

void Sequence::Apply(float t) {
    const float position = t * duration();
    if (position < _position) {
        // Played backwards: every part that has started goes back to its
        // place at this time, latest first; callbacks do not fire again.
        for (auto it = _parts.rbegin(); it != _parts.rend(); ++it) {
            if (!it->tween || !it->tween->_started) continue;
            Tween& part = *it->tween;
            // For a part at 2 that lasts 1, position 2.25 gives 0.25 and position 1.5 gives 0, its
            // start.
            const float local = std::clamp(position - it->start, 0.0f, part._duration);
            part._active = true;
            part._complete = false;
            part._completedLoops = 0;
            part._elapsed = local;
            const float fraction =
                part._duration > 0.0f ? local / part._duration : (position >= it->start ? 1.0f : 0.0f);
            part.Apply(part.Eased(fraction));
        }
        _position = position;
        return;
    }
    const float previous = _position;
    _position = position;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        Part& part = _parts[i];
        if (position < part.start) continue;
        if (part.tween) {
            // A part that begins within this step gets just the time since its start: going from
            // 0.9 to 1.1, a part at 1 advances by 0.1. Finished parts ignore the call.
            part.tween->Advance(position - std::max(previous, part.start));
        } else if (!part.fired) {
            // Set before the call, so a callback that completes the sequence is not fired again
            // from within itself.
            part.fired = true;
            if (part.callback) part.callback();
        }
    }
}

} // namespace Engine
