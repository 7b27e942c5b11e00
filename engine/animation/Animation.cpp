/*
 * Plays clips on the transform of the object it belongs to. Clips are held as a list of named
 * states, and a state's enabled flag is what counts as playing. Play and Stop only change flags,
 * times and weights; Advance moves the enabled states on, poses the transform through Sample and
 * then ends those that have run out. OnEnable and OnDisable keep the component registered with the
 * active AnimationSystem, with _registered recording whether there is anything to undo.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/base/Errors.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
bool PlaysOnce(WrapMode mode) { return mode == WrapMode::Once || mode == WrapMode::Default; }
} // namespace

Animation::Animation() = default;

// The copy gets its own states, stopped and at time 0 whatever the source was playing.
// Registration is not carried over; OnEnable makes it for the copy.
Animation::Animation(const Animation& other)
    : Behaviour(other), _clip(other._clip), _playAutomatically(other._playAutomatically), _wrapMode(other._wrapMode) {
    for (const auto& s : other._states) {
        auto copy = std::make_unique<AnimationState>(*s);
        copy->setEnabled(false);
        copy->setTime(0.0f);
        _states.push_back(std::move(copy));
    }
}

// Covers destruction without a prior OnDisable. The system may already be gone, hence the null
// test.
Animation::~Animation() {
    if (_registered)
        if (auto* system = AnimationSystem::active()) system->Unregister(*this);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) throw ArgumentNullError("clip");
    // The name is copied out first because the next line moves the clip away.
    std::string name = clip->name();
    AddClip(std::move(clip), std::move(name));
}

// The first clip added becomes the one Play() uses. Reusing a name replaces that state in place
// and destroys the old one, so pointers from GetState to it dangle.
void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) throw ArgumentNullError("clip");
    if (!_clip) _clip = clip;
    auto state = std::make_unique<AnimationState>(name, clip);
    state->setWrapMode(_wrapMode);
    for (auto& s : _states)
        if (s->name() == name) {
            s = std::move(state);
            return;
        }
    _states.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(_states, [name](const std::unique_ptr<AnimationState>& s) { return s->name() == name; });
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : _states)
        if (s->name() == name) return s.get();
    return nullptr;
}

bool Animation::Play() {
    if (!_clip) return false;
    // Matches by clip address, not by name; if one clip sits under two names, the earlier state
    // plays.
    for (const auto& s : _states)
        if (&s->clip() == _clip.get()) return Play(s->name());
    return false;
}

// An unknown name returns false before anything is stopped. The chosen state keeps its time, so
// playing it again doesn't restart it; call Rewind for that.
bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) return false;
    for (auto& s : _states)
        if (s.get() != state && s->enabled()) {
            s->setEnabled(false);
            s->setTime(0.0f);
        }
    state->setEnabled(true);
    state->setWeight(1.0f);
    return true;
}

void Animation::Stop() {
    for (auto& s : _states) {
        s->setEnabled(false);
        s->setTime(0.0f);
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->setEnabled(false);
        s->setTime(0.0f);
    }
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->setTime(0.0f);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = GetState(name);
    return s && s->enabled();
}

bool Animation::isPlaying() const {
    for (const auto& s : _states)
        if (s->enabled()) return true;
    return false;
}

void Animation::Sample() {
    Transform* root = transform();
    if (!root) return;
    for (const auto& s : _states)
        if (s->enabled()) s->clip().SampleOn(*root, s->WrappedTime());
}

void Animation::Advance(float deltaTime) {
    bool any = false;
    for (auto& s : _states)
        if (s->enabled()) {
            s->setTime(s->time() + deltaTime * s->speed());
            any = true;
        }
    if (!any) return;
    // Sampling comes before the end check so the final step still reaches the transform. With
    // length 1, time 0.9 and a step of 0.2, the state is sampled at time 1.1, then disabled and
    // reset to 0.
    Sample();
    for (auto& s : _states) {
        if (!s->enabled() || !PlaysOnce(s->effectiveWrapMode())) continue;
        const bool ended = s->speed() >= 0.0f ? s->time() >= s->length() : s->time() <= 0.0f;
        if (ended) {
            s->setEnabled(false);
            s->setTime(0.0f);
        }
    }
}

void Animation::OnEnable() {
    if (auto* system = AnimationSystem::active()) {
        system->Register(*this);
        _registered = true;
    }
    if (_playAutomatically && !isPlaying()) Play();
}

// States keep their flags and times, so on re-enabling isPlaying() is true and playback carries on
// instead of starting the default clip.
void Animation::OnDisable() {
    if (_registered)
        if (auto* system = AnimationSystem::active()) system->Unregister(*this);
    _registered = false;
}

std::unique_ptr<Component> Animation::Clone() const { return std::unique_ptr<Component>(new Animation(*this)); }

} // namespace Engine
