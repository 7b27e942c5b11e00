/*
 * Stores keyframes sorted by time and evaluates the curve between them. Evaluation first wraps the
 * time into the key range, then finds the surrounding pair by binary search and blends it with a
 * cubic. Both the search and the insertions depend on finite, sorted times, so changes to a key's
 * time are checked before the stored keys are touched.
 */
#include "engine/base/AnimationCurve.h"

#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

void CheckTime(const Keyframe& key) {
    // A NaN time would break the sort order every lookup relies on.
    if (!std::isfinite(key.time)) throw ArgumentError("Keyframe time must be a finite number.", "key");
}

// Needs k1.time > k0.time, which Evaluate ensures by picking k1 strictly after the time and k0 at
// or before it.
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    float m0 = k0.outTangent;
    float m1 = k1.inTangent;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    // Tangents are slopes per second while s runs from 0 to 1, so they are scaled by dt below. For
    // Linear(0, 0, 2, 4) at time 1, s is 0.5, dt and both slopes are 2, and the sum is 0 + 0.5 + 2
    // - 0.5 = 2.
    float dt = k1.time - k0.time;
    float s = (time - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { setKeys(std::move(keys)); }

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Only the tangents facing each other shape the segment, so the slope goes there and the outer
    // ones stay 0.
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // Equal end values with flat tangents give the same value throughout, since the two value
    // weights sum to 1.
    return EaseInOut(timeStart, value, timeEnd, value);
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
    for (const Keyframe& key : keys)
        CheckTime(key);
    // Sorting the local copy after checking it means a rejected key leaves the curve as it was.
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
    _keys = std::move(keys);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return _keys[static_cast<std::size_t>(index)];
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    const Keyframe& first = _keys.front();
    const Keyframe& last = _keys.back();
    if (_keys.size() == 1) return first.value;

    float range = last.time - first.time;
    if (time < first.time || time > last.time) {
        WrapMode mode = time < first.time ? _preWrapMode : _postWrapMode;
        // Keys given through setKeys may all share one time; a zero range can't serve as a
        // wrapping period.
        if (range <= 0.0f) return time < first.time ? first.value : last.value;
        switch (mode) {
        case WrapMode::Loop:
            // With keys at 1 and 3, time 4.5 is 3.5 past the start: Loop gives 1 + 1.5 = 2.5,
            // PingPong gives 1 + 0.5 = 1.5.
            time = first.time + Repeat(time - first.time, range);
            break;
        case WrapMode::PingPong:
            time = first.time + PingPong(time - first.time, range);
            break;
        default:
            return time < first.time ? first.value : last.value;
        }
    }

    // First key strictly after time; the segment starts just before it.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    // Reached at exactly the last key's time, where no later key exists to form a segment.
    if (next == _keys.end()) return last.value;
    if (next == _keys.begin()) return first.value;
    return Hermite(*(next - 1), *next, time);
}

// The lower bound is the first key not earlier than the new one, so a key with the same time can
// only be found there.
int AnimationCurve::AddKey(Keyframe key) {
    CheckTime(key);
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierThan);
    if (at != _keys.end() && at->time == key.time) return -1;
    at = _keys.insert(at, key);
    return static_cast<int>(at - _keys.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    // The key must already be in place, since its slopes come from its new neighbours, whose own
    // tangents stay unchanged.
    if (index >= 0) SmoothTangents(index, 0.0f);
    return index;
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    CheckIndex(index);
    CheckTime(key);
    float oldTime = _keys[static_cast<std::size_t>(index)].time;
    // Removing the key first keeps it from clashing with its own time. With keys at 0, 1 and 2,
    // moving index 0 to 1.5 returns 1; moving it to 2 keeps time 0 but still takes the new value
    // and tangents.
    _keys.erase(_keys.begin() + index);
    bool taken = std::any_of(_keys.begin(), _keys.end(), [&](const Keyframe& k) { return k.time == key.time; });
    if (taken) key.time = oldTime;
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key, EarlierThan);
    at = _keys.insert(at, key);
    return static_cast<int>(at - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    _keys.erase(_keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    CheckIndex(index);
    auto i = static_cast<std::size_t>(index);
    Keyframe& key = _keys[i];
    // A neighbour at the same time, possible through setKeys, counts as absent, which avoids
    // dividing by zero.
    bool hasPrev = i > 0 && _keys[i - 1].time < key.time;
    bool hasNext = i + 1 < _keys.size() && _keys[i + 1].time > key.time;
    float in = hasPrev ? (key.value - _keys[i - 1].value) / (key.time - _keys[i - 1].time) : 0.0f;
    float out = hasNext ? (_keys[i + 1].value - key.value) / (_keys[i + 1].time - key.time) : 0.0f;
    float tangent;
    // With slopes 2 in and 4 out, weight 0 gives 1 + 2 = 3 and weight 1 gives 2 + 0 = 2.
    if (hasPrev && hasNext) tangent = in * (1.0f + weight) * 0.5f + out * (1.0f - weight) * 0.5f;
    else if (hasPrev) tangent = in;
    else if (hasNext) tangent = out;
    else tangent = 0.0f;
    key.inTangent = tangent;
    key.outTangent = tangent;
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= length()) throw ArgumentOutOfRangeError("index");
}

} // namespace Engine
