#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
const std::vector<AnimatorController::Parameter> noParameters;
}

Animator::Animator(const Animator& other)
    : Behaviour(other), _controllerAsset(other._controllerAsset), _controller(other._controller),
      _override(other._override), _speed(other._speed) {
    if (!_controller && _controllerAsset) _controller = _controllerAsset->controller();
    setRuntimeAnimatorController(_controller);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Name("Animator").Base<Behaviour>().Field("_controller", &Animator::_controllerAsset);
}

void Animator::Awake() {
    if (!_controller && _controllerAsset) setRuntimeAnimatorController(_controllerAsset->controller());
}

void Animator::setRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    if (_override && _override->runtimeAnimatorController() != _controller) _override.reset();
    _values.assign(_controller ? _controller->parameters.size() : 0, Value{});
    ResetParametersToDefaults();
    EnterState(_controller && !_controller->states.empty() ? &_controller->states.front() : nullptr, 0.0f);
}

void Animator::setOverrideController(std::shared_ptr<AnimatorOverrideController> overrideController) {
    std::shared_ptr<const AnimatorController> controller =
        overrideController ? overrideController->runtimeAnimatorController() : _controller;
    const bool same = controller == _controller;
    _override = std::move(overrideController);
    if (!same) {
        auto keep = _override;
        setRuntimeAnimatorController(controller);
        _override = keep;
    }
}

int Animator::IndexOf(int nameHash) const {
    if (!_controller) return -1;
    for (std::size_t i = 0; i < _controller->parameters.size(); ++i)
        if (_controller->parameters[i].nameHash() == nameHash) return static_cast<int>(i);
    return -1;
}

bool Animator::HasParameter(int nameHash) const { return IndexOf(nameHash) >= 0; }

const std::vector<AnimatorController::Parameter>& Animator::parameters() const {
    return _controller ? _controller->parameters : noParameters;
}

void Animator::SetTrigger(int nameHash) {
    if (int i = IndexOf(nameHash); i >= 0) _values[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(int nameHash) {
    if (int i = IndexOf(nameHash); i >= 0) _values[static_cast<std::size_t>(i)].b = false;
}
void Animator::SetBool(int nameHash, bool value) {
    if (int i = IndexOf(nameHash); i >= 0) _values[static_cast<std::size_t>(i)].b = value;
}
bool Animator::GetBool(int nameHash) const {
    const int i = IndexOf(nameHash);
    return i >= 0 && _values[static_cast<std::size_t>(i)].b;
}
void Animator::SetFloat(int nameHash, float value) {
    if (int i = IndexOf(nameHash); i >= 0) _values[static_cast<std::size_t>(i)].f = value;
}
float Animator::GetFloat(int nameHash) const {
    const int i = IndexOf(nameHash);
    return i >= 0 ? _values[static_cast<std::size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(int nameHash, int value) {
    if (int i = IndexOf(nameHash); i >= 0) _values[static_cast<std::size_t>(i)].i = value;
}
int Animator::GetInteger(int nameHash) const {
    const int i = IndexOf(nameHash);
    return i >= 0 ? _values[static_cast<std::size_t>(i)].i : 0;
}

void Animator::ResetParametersToDefaults() {
    if (!_controller) return;
    for (std::size_t i = 0; i < _values.size(); ++i) {
        const AnimatorController::Parameter& p = _controller->parameters[i];
        _values[i] = Value{p.defaultFloat, p.defaultInt, p.type == AnimatorController::ParameterType::Trigger
                                                               ? false
                                                               : p.defaultBool};
    }
}

const AnimatorController::Clip* Animator::CurrentClip() const {
    if (!_state) return nullptr;
    if (_override) return _override->ClipFor(_state->motion);
    return _controller ? _controller->FindClip(_state->motion) : nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    AnimatorStateInfo info;
    if (layerIndex != 0 || !_state) return info;
    info.name = _state->name;
    info.nameHash = _state->nameHash();
    info.speed = _state->speed;
    if (const AnimatorController::Clip* clip = CurrentClip()) {
        info.clipName = clip->name;
        info.length = clip->length;
        info.normalizedTime = clip->length > 0.0f ? _stateTime / clip->length : 1.0f;
    }
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    if (!IsInTransition(layerIndex)) return AnimatorStateInfo{};
    return GetCurrentAnimatorStateInfo(layerIndex);
}

bool Animator::IsInTransition(int layerIndex) const { return layerIndex == 0 && _transitionRemaining > 0.0f; }

bool Animator::HasState(int layerIndex, int stateNameHash) const {
    if (layerIndex != 0 || !_controller) return false;
    for (const AnimatorController::State& state : _controller->states)
        if (state.nameHash() == stateNameHash) return true;
    return false;
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    CrossFadeTo(stateName, normalizedTransitionDuration, true, layer, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer,
                                    float normalizedTimeOffset) {
    CrossFadeTo(stateName, fixedTransitionDuration, false, layer, normalizedTimeOffset);
}

void Animator::CrossFadeTo(const std::string& stateName, float transitionDuration, bool normalizedDuration, int layer,
                           float normalizedTimeOffset) {
    if (layer != 0 || !_controller) return;
    const AnimatorController::State* state = _controller->FindState(stateName);
    if (!state) return;
    EnterState(state, 0.0f);
    const AnimatorController::Clip* clip = CurrentClip();
    const float length = clip ? clip->length : 0.0f;
    _stateTime = normalizedTimeOffset * length;
    _transitionRemaining = std::max(0.0f, normalizedDuration ? transitionDuration * length : transitionDuration);
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    if (!_controller) return;
    const AnimatorController::State* state = _controller->FindState(stateName);
    if (!state) return;
    EnterState(state, 0.0f);
    if (const AnimatorController::Clip* clip = CurrentClip()) _stateTime = normalizedTime * clip->length;
}

void Animator::EnterState(const AnimatorController::State* state, float time) {
    _state = state;
    _stateTime = time;
}

bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
    using Mode = AnimatorController::Condition::Mode;
    for (const AnimatorController::Condition& c : transition.conditions) {
        const int i = IndexOf(AnimatorController::StringToHash(c.parameter));
        if (i < 0) return false;
        const Value& v = _values[static_cast<std::size_t>(i)];
        const auto type = _controller->parameters[static_cast<std::size_t>(i)].type;
        const float number = type == AnimatorController::ParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
        case Mode::If: holds = v.b; break;
        case Mode::IfNot: holds = !v.b; break;
        case Mode::Greater: holds = number > c.threshold; break;
        case Mode::Less: holds = number < c.threshold; break;
        case Mode::Equals: holds = number == c.threshold; break;
        case Mode::NotEqual: holds = number != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorController::Transition& transition) {
    for (const AnimatorController::Condition& c : transition.conditions) {
        const int i = IndexOf(AnimatorController::StringToHash(c.parameter));
        if (i >= 0 && _controller->parameters[static_cast<std::size_t>(i)].type ==
                          AnimatorController::ParameterType::Trigger)
            _values[static_cast<std::size_t>(i)].b = false;
    }
}

bool Animator::TryTransition() {
    if (!_state) return false;
    const AnimatorController::Clip* clip = CurrentClip();
    const float normalized = clip && clip->length > 0.0f ? _stateTime / clip->length : 1.0f;
    for (const AnimatorController::Transition& t : _state->transitions) {
        if (t.hasExitTime && normalized < t.exitTime) continue;
        if (!t.hasExitTime && t.conditions.empty()) continue; // would never leave
        if (!ConditionsHold(t)) continue;
        const AnimatorController::State* next = _controller->FindState(t.destination);
        if (!next) continue;
        ConsumeTriggers(t);
        EnterState(next, 0.0f);
        _transitionRemaining = t.duration;
        return true;
    }
    return false;
}

void Animator::FireEvents(const AnimatorController::Clip& clip, float from, float to) {
    if (clip.events.empty() || !(to > from)) return;
    if (!clip.loop) {
        for (const auto& e : clip.events)
            if (e.time > from && e.time <= to) _animationEvent.Publish(e);
        return;
    }
    if (!(clip.length > 0.0f)) return;
    // Every loop passed: the events whose time lies in the covered stretch.
    const double first = std::floor(from / clip.length);
    const double last = std::floor(to / clip.length);
    for (double loop = first; loop <= last; loop += 1.0) {
        const double base = loop * clip.length;
        for (const auto& e : clip.events) {
            const double at = base + e.time;
            if (at > from && at <= to) _animationEvent.Publish(e);
        }
    }
}

void Animator::Advance(float deltaTime) {
    if (!_controller || !_state) return;
    // Transitions are taken before the step, so a trigger set this frame is
    // seen this frame.
    for (int hops = 0; hops < 8 && TryTransition(); ++hops) {
    }
    const float step = deltaTime * _speed * _state->speed;
    if (_transitionRemaining > 0.0f) _transitionRemaining = std::max(0.0f, _transitionRemaining - deltaTime * _speed);
    if (!(step > 0.0f)) return;
    const float from = _stateTime;
    _stateTime += step;
    if (const AnimatorController::Clip* clip = CurrentClip()) {
        if (!clip->loop && _stateTime > clip->length) _stateTime = std::max(clip->length, from);
        FireEvents(*clip, from, _stateTime);
    }
    // An exit time reached by this step is taken at once.
    for (int hops = 0; hops < 8 && TryTransition(); ++hops) {
    }
}

void Animator::OnEnable() {
    if (auto* system = AnimationSystem::active()) {
        system->Register(*this);
        _registered = true;
    }
}

void Animator::OnDisable() {
    if (_registered)
        if (auto* system = AnimationSystem::active()) system->Unregister(*this);
    _registered = false;
}

} // namespace Engine
