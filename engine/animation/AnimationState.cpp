/*
 * Turns a state's running time, which may lie outside its clip, into a time inside it. The clip is
 * read without a null check, so a state needs one.
 */
#include "engine/animation/AnimationState.h"

#include "engine/animation/AnimationClip.h"
#include "engine/base/MathUtil.h"

namespace Engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : _name(std::move(name)), _clip(std::move(clip)) {}

float AnimationState::length() const { return _clip->length(); }

float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? _time / len : 0.0f;
}

void AnimationState::setNormalizedTime(float value) {
    const float len = length();
    if (len > 0.0f) _time = value * len;
}

// The state's own mode wins, then the clip's, then Once.
WrapMode AnimationState::effectiveWrapMode() const {
    if (_wrapMode != WrapMode::Default) return _wrapMode;
    return _clip->wrapMode() == WrapMode::Default ? WrapMode::Once : _clip->wrapMode();
}

float AnimationState::WrappedTime() const {
    const float len = length();
    if (len <= 0.0f) return 0.0f;
    switch (effectiveWrapMode()) {
    case WrapMode::Loop:
        return Repeat(_time, len);
    case WrapMode::PingPong:
        return PingPong(_time, len);
    // Once, ClampForever and the rest hold the ends: in a clip of length 2, time 2.5 samples at 2.
    default:
        return Clamp(_time, 0.0f, len);
    }
}

} // namespace Engine
