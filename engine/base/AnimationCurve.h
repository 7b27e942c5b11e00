#pragma once
// A curve of keyframes evaluated by time: cubic Hermite between neighbouring
// keys using the left key's outTangent and the right key's inTangent (value
// units per second). An infinite tangent on either side makes the segment a
// step that holds the left key's value until the right key's time. Before
// the first key and after the last the wrap modes apply: Clamp/Once (and
// Default, ClampForever) hold the end value, Loop repeats the key range,
// PingPong mirrors it. An empty curve evaluates to 0.
//
// Keys are kept sorted by time, and at most one key per time is added by
// AddKey. Evaluate does not allocate. A key with a non-finite time throws
// ArgumentError; an index outside the keys throws ArgumentOutOfRangeError.

#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

enum class WrapMode {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line between the two points (one key if the times match).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: an S-shaped ease (one key if the times match).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    const std::vector<Keyframe>& keys() const { return _keys; }
    // Sorted by time; keys with equal times keep their given order.
    void setKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(_keys.size()); }
    const Keyframe& operator[](int index) const;

    WrapMode preWrapMode() const { return _preWrapMode; }
    void setPreWrapMode(WrapMode mode) { _preWrapMode = mode; }
    WrapMode postWrapMode() const { return _postWrapMode; }
    void setPostWrapMode(WrapMode mode) { _postWrapMode = mode; }

    float Evaluate(float time) const;

    // Inserts in time order and returns the new index, or -1 (nothing
    // changed) when a key already sits at that time.
    int AddKey(Keyframe key);
    // As above, with tangents smoothed from the neighbours (weight 0).
    int AddKey(float time, float value);
    // Replaces the key at index and re-sorts; returns its new index. If
    // another key already has key.time, the moved key keeps its old time.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    void ClearKeys() { _keys.clear(); }
    // Sets both tangents of a key from the slopes to its neighbours: weight
    // 0 averages the incoming and outgoing slopes, 1 uses only the incoming,
    // -1 only the outgoing. An end key takes its one slope; a lone key gets 0.
    void SmoothTangents(int index, float weight);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    void CheckIndex(int index) const;

    std::vector<Keyframe> _keys;
    WrapMode _preWrapMode = WrapMode::Clamp;
    WrapMode _postWrapMode = WrapMode::Clamp;
};

} // namespace Engine
