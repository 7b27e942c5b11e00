#pragma once
// The playing state of one clip of an Animation: where it is (time,
// normalizedTime), how fast it goes, how it wraps, and whether it plays.
// Time keeps growing past the length for looping clips; sampling wraps it.
// A clip of zero length reads a normalizedTime of 0 and ignores writes to
// it. Nothing here throws.

#include "engine/base/AnimationCurve.h"

#include <memory>
#include <string>

namespace Engine {

class AnimationClip;

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const { return _name; }
    const AnimationClip& clip() const { return *_clip; }
    float length() const;

    float time() const { return _time; }
    void setTime(float value) { _time = value; }
    float normalizedTime() const;
    void setNormalizedTime(float value);
    float speed() const { return _speed; }
    void setSpeed(float value) { _speed = value; }
    // Default takes the clip's; a clip's Default plays once.
    WrapMode wrapMode() const { return _wrapMode; }
    void setWrapMode(WrapMode value) { _wrapMode = value; }
    WrapMode effectiveWrapMode() const;
    bool enabled() const { return _enabled; }
    void setEnabled(bool value) { _enabled = value; }
    float weight() const { return _weight; }
    void setWeight(float value) { _weight = value; }

    // The time within the clip that sampling uses, after wrapping.
    float WrappedTime() const;

private:
    std::string _name;
    std::shared_ptr<const AnimationClip> _clip;
    float _time = 0.0f;
    float _speed = 1.0f;
    float _weight = 0.0f;
    WrapMode _wrapMode = WrapMode::Default;
    bool _enabled = false;
};

} // namespace Engine
