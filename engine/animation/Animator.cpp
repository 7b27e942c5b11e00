/*
 * Plays an animator controller as a state machine: each Advance takes transitions, moves the
 * state's time, publishes the clip events it passed and poses the transform tree. _values runs
 * parallel to the controller's parameters, so one index from IndexOf serves both. _state and
 * _previousState point into the controller that _controller keeps alive, so a change of controller
 * has to enter a state again before they are read. HandOver makes the destination current at once,
 * while the state being left fades out as _previousState. Curves of both are summed by weight in
 * the _pose channels and then written to the transforms.
 */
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
    // A copy takes over the controller, the override and the speed, but not the playing position
    // or parameter values: it starts in the first state with the defaults.
    if (!_controller && _controllerAsset) _controller = _controllerAsset->controller();
    setRuntimeAnimatorController(_controller);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Name("Animator").Base<Behaviour>().Field("_controller", &Animator::_controllerAsset);
}

// A controller already set from code is kept; the asset only fills the gap.
void Animator::Awake() {
    if (!_controller && _controllerAsset) setRuntimeAnimatorController(_controllerAsset->controller());
}

void Animator::setRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // An override belongs to one base controller, so it is dropped when the new controller is a
    // different one.
    if (_override && _override->runtimeAnimatorController() != _controller) _override.reset();
    // The values must be resized before the reset and match the parameter list from here on,
    // because indices found in that list are used on _values unchecked.
    _values.assign(_controller ? _controller->parameters.size() : 0, Value{});
    ResetParametersToDefaults();
    EnterState(_controller && !_controller->states.empty() ? &_controller->states.front() : nullptr, 0.0f);
}

void Animator::setOverrideController(std::shared_ptr<AnimatorOverrideController> overrideController) {
    std::shared_ptr<const AnimatorController> controller =
        overrideController ? overrideController->runtimeAnimatorController() : _controller;
    // An override of the controller already in use only swaps clips, so the state, its time and
    // the parameters carry on. Another base controller restarts everything. Null removes the
    // override and keeps the controller.
    const bool same = controller == _controller;
    _override = std::move(overrideController);
    if (!same) {
        auto keep = _override;
        setRuntimeAnimatorController(controller);
        _override = keep;
    }
}

// Gives the first parameter with that hash, or -1. The setters ignore an unknown hash, and the
// getters answer false or 0 for it.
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

// A trigger is a bool that stays set until a transition that names it is taken or ResetTrigger
// clears it.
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
// The type is not checked: each parameter has separate slots for bool, int and float. A float set
// on an Int parameter lands in a slot that conditions do not read for that type.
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
        _values[i] = Value{p.defaultFloat, p.defaultInt,
                           p.type == AnimatorController::ParameterType::Trigger ? false : p.defaultBool};
    }
}

// The override is asked first when there is one, so every user of a state's clip (timing, events,
// pose) sees the same replacement.
const AnimatorController::Clip* Animator::ClipOf(const AnimatorController::State* state) const {
    if (!state) return nullptr;
    if (_override) return _override->ClipFor(state->motion);
    return _controller ? _controller->FindClip(state->motion) : nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    AnimatorStateInfo info;
    // Layer 0 is the only layer; any other gives an info with its default values.
    if (layerIndex != 0 || !_state) return info;
    info.name = _state->name;
    info.nameHash = _state->nameHash();
    info.speed = _state->speed;
    if (const AnimatorController::Clip* clip = CurrentClip()) {
        info.clipName = clip->name;
        info.length = clip->length;
        // Not wrapped: in a looping clip of length 2, time 5 gives 2.5, halfway through the third
        // round. A clip without length counts as finished.
        info.normalizedTime = clip->length > 0.0f ? _stateTime / clip->length : 1.0f;
    }
    return info;
}

int Animator::GetCurrentStateNameHash(int layerIndex) const {
    return layerIndex == 0 && _state ? _state->nameHash() : 0;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    if (!IsInTransition(layerIndex)) return AnimatorStateInfo{};
    // During a transition the destination is already the current state, so the next state is the
    // current one.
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
    const AnimatorController::Clip* clip = ClipOf(state);
    // A normalized duration is measured in the destination's clip: 0.25 of a clip of length 2
    // fades over 0.5. Without a clip the length is 0, so a normalized fade becomes a cut.
    const float length = clip ? clip->length : 0.0f;
    HandOver(state, std::max(0.0f, normalizedDuration ? transitionDuration * length : transitionDuration));
    // Has to follow HandOver, which sets the time back to 0.
    _stateTime = normalizedTimeOffset * length;
}

void Animator::HandOver(const AnimatorController::State* next, float duration) {
    // With no duration nothing is kept to fade out. If a transition is still running, its older
    // state is dropped and the fade starts from the state current now.
    const AnimatorController::State* left = duration > 0.0f ? _state : nullptr;
    // Saved first because EnterState overwrites the time and clears the previous state, which is
    // also why the fade is set up after it.
    const float leftTime = _stateTime;
    EnterState(next, 0.0f);
    _previousState = left;
    _previousTime = left ? leftTime : 0.0f;
    _transitionRemaining = duration;
    _transitionDuration = duration;
}

float Animator::transitionProgress() const {
    // Written as negated comparisons so that NaN also counts as a finished transition. Otherwise,
    // with 0.1 left of 0.4, the progress is 0.75.
    if (!(_transitionRemaining > 0.0f) || !(_transitionDuration > 0.0f)) return 1.0f;
    return std::clamp(1.0f - _transitionRemaining / _transitionDuration, 0.0f, 1.0f);
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    if (!_controller) return;
    const AnimatorController::State* state = _controller->FindState(stateName);
    if (!state) return;
    EnterState(state, 0.0f);
    // The time is a fraction of the clip: 0.5 in a clip of length 2 starts at 1. A state without a
    // clip starts at 0.
    if (const AnimatorController::Clip* clip = CurrentClip()) _stateTime = normalizedTime * clip->length;
}

void Animator::EnterState(const AnimatorController::State* state, float time) {
    _state = state;
    _stateTime = time;
    _previousState = nullptr;
}

// All conditions must hold, so an empty list does. One that names an unknown parameter blocks its
// transition.
bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
    using Mode = AnimatorController::Condition::Mode;
    for (const AnimatorController::Condition& c : transition.conditions) {
        const int i = IndexOf(AnimatorController::StringToHash(c.parameter));
        if (i < 0) return false;
        const Value& v = _values[static_cast<std::size_t>(i)];
        const auto type = _controller->parameters[static_cast<std::size_t>(i)].type;
        // Ints are compared as floats, which is exact up to 16777216 in size.
        const float number = type == AnimatorController::ParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
        case Mode::If:
            holds = v.b;
            break;
        case Mode::IfNot:
            holds = !v.b;
            break;
        case Mode::Greater:
            holds = number > c.threshold;
            break;
        case Mode::Less:
            holds = number < c.threshold;
            break;
        case Mode::Equals:
            holds = number == c.threshold;
            break;
        case Mode::NotEqual:
            holds = number != c.threshold;
            break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorController::Transition& transition) {
    for (const AnimatorController::Condition& c : transition.conditions) {
        const int i = IndexOf(AnimatorController::StringToHash(c.parameter));
        if (i >= 0 &&
            _controller->parameters[static_cast<std::size_t>(i)].type == AnimatorController::ParameterType::Trigger)
            _values[static_cast<std::size_t>(i)].b = false;
    }
}

bool Animator::TryTransition() {
    if (!_state) return false;
    const AnimatorController::Clip* clip = CurrentClip();
    // Whole rounds are counted, so a looping state that has once passed its exit time stays past
    // it. A state with no clip, or one of no length, counts as at its end.
    const float normalized = clip && clip->length > 0.0f ? _stateTime / clip->length : 1.0f;
    for (const AnimatorController::Transition& t : _state->transitions) {
        if (t.hasExitTime && normalized < t.exitTime) continue;
        if (!t.hasExitTime && t.conditions.empty()) continue; // would never leave
        if (!ConditionsHold(t)) continue;
        const AnimatorController::State* next = _controller->FindState(t.destination);
        if (!next) continue;
        // Triggers are cleared only once the destination is found, so a transition that cannot be
        // taken leaves them set for others.
        ConsumeTriggers(t);
        HandOver(next, std::max(0.0f, t.duration));
        return true;
    }
    return false;
}

void Animator::FireEvents(const AnimatorController::Clip& clip, float from, float to) {
    // A step covers the times after from up to and including to, so an event on the border between
    // two steps is published once.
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
    // With length 2, an event at 0.5 and a step from 1.75 to 2.75, rounds 0 and 1 are tried: the
    // event lies at 0.5, outside the step, and at 2.5, inside it.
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
    // Worked out after the transitions, so it uses the speed of the state just entered.
    const float step = deltaTime * _speed * _state->speed;
    if (_transitionRemaining > 0.0f) {
        // The fade runs at the Animator's speed but not at the state's, so a slow state does not
        // stretch its transition.
        _transitionRemaining = std::max(0.0f, _transitionRemaining - deltaTime * _speed);
        if (_previousState) {
            const float previousStep = deltaTime * _speed * _previousState->speed;
            if (previousStep > 0.0f) _previousTime += previousStep;
        }
        if (!(_transitionRemaining > 0.0f)) _previousState = nullptr;
    }
    if (step > 0.0f) {
        const float from = _stateTime;
        _stateTime += step;
        if (const AnimatorController::Clip* clip = CurrentClip()) {
            // A clip that does not loop stops at its length: from 0.95 with a step of 0.1, a clip
            // of length 1 stops at 1. From then on from equals to and no event repeats. A state
            // started past the end stays where it is rather than jumping back.
            if (!clip->loop && _stateTime > clip->length) _stateTime = std::max(clip->length, from);
            FireEvents(*clip, from, _stateTime);
        }
        // An exit time reached by this step is taken at once.
        for (int hops = 0; hops < 8 && TryTransition(); ++hops) {
        }
    }
    // Runs even when the time did not move, so a fade into a state of speed 0 still shows.
    Pose();
}

namespace {

// A looping clip's time wraps into its length; any other stays at its end.
float ClipTime(const AnimatorController::Clip& clip, float time) {
    // A length of 0 or NaN has to be caught here, since fmod by 0 gives NaN.
    if (!(clip.length > 0.0f)) return 0.0f;
    if (clip.loop) {
        // Time 5 in a clip of length 2 reads at 1. Exactly at the length a looping clip reads its
        // start, any other its end.
        const float wrapped = std::fmod(std::max(0.0f, time), clip.length);
        return wrapped;
    }
    return std::clamp(time, 0.0f, clip.length);
}

// Channels come in threes, x, y and z, for position, Euler angles and scale: value 4 gives
// property 1 and axis 1, the y angle.
int PropertyOf(AnimatorController::Channel channel) { return static_cast<int>(channel) / 3; }
int AxisOf(AnimatorController::Channel channel) { return static_cast<int>(channel) % 3; }

Vector3 Read(const Transform& t, int property) {
    switch (property) {
    case 0:
        return t.localPosition();
    case 1:
        return t.localEulerAngles();
    default:
        return t.localScale();
    }
}

} // namespace

// The pointer is good only until the next call, since adding a channel can reallocate _pose. A
// path that finds nothing is kept as a channel without target, so it is not searched for again
// each frame.
Animator::PoseChannel* Animator::ChannelFor(const AnimatorController::Curve& curve) {
    for (PoseChannel& c : _pose)
        if (c.channel == curve.channel && c.path == curve.path) return &c;
    Transform* root = transform();
    Transform* target = !root ? nullptr : curve.path.empty() ? root : root->Find(curve.path);
    PoseChannel c;
    c.path = curve.path;
    c.channel = curve.channel;
    c.target = target;
    // The rest pose is what the transform holds when the channel is first needed, and it is not
    // read again.
    if (target) c.rest = Read(*target, PropertyOf(curve.channel));
    _pose.push_back(std::move(c));
    return &_pose.back();
}

void Animator::Accumulate(const AnimatorController::Clip& clip, float time, float weight) {
    if (!(weight > 0.0f) || clip.curves.empty()) return;
    const float at = ClipTime(clip, time);
    for (const AnimatorController::Curve& curve : clip.curves) {
        PoseChannel* c = ChannelFor(curve);
        // The weights are summed next to the values so that Pose can tell how much of the channel
        // the clips cover.
        c->sum += weight * curve.curve.Evaluate(at);
        c->weight += weight;
    }
}

void Animator::Pose() {
    const AnimatorController::Clip* current = CurrentClip();
    const AnimatorController::Clip* previous = ClipOf(_previousState);
    if (_pose.empty() && !(current && !current->curves.empty()) && !(previous && !previous->curves.empty())) return;
    // Channels that neither clip uses are cleared as well. Their weight of 0 brings them back to
    // rest instead of leaving the last pose behind.
    for (PoseChannel& c : _pose) {
        c.sum = 0.0f;
        c.weight = 0.0f;
        c.written = false;
    }
    const float progress = previous ? transitionProgress() : 1.0f;
    if (previous) Accumulate(*previous, _previousTime, 1.0f - progress);
    if (current) Accumulate(*current, _stateTime, progress);
    // One write per bone and property, so Euler angles are set whole.
    for (std::size_t i = 0; i < _pose.size(); ++i) {
        PoseChannel& first = _pose[i];
        if (first.written) continue;
        Transform* target = first.target.get();
        if (!target) continue;
        const int property = PropertyOf(first.channel);
        // Angles read back from a rotation need not be the ones written, so
        // unanimated axes come from the rest pose; positions and scales
        // keep whatever else moved them.
        Vector3 value = property == 1 ? first.rest : Read(*target, property);
        // Gathers the remaining channels of the same transform and property. Targets are compared
        // rather than paths, and earlier entries need no second look because each already led or
        // joined its own group.
        for (std::size_t j = i; j < _pose.size(); ++j) {
            PoseChannel& c = _pose[j];
            if (c.written || PropertyOf(c.channel) != property || c.target.get() != target) continue;
            const int axis = AxisOf(c.channel);
            // The rest pose fills the weight the clips leave open: a curve at 6 with weight 0.25
            // over a rest of 2 gives 1.5 + 2 * 0.75 = 3. When both clips animate the axis, the
            // weights reach 1 and rest drops out.
            value[axis] = c.sum + c.rest[axis] * (1.0f - std::min(1.0f, c.weight));
            c.written = true;
        }
        switch (property) {
        case 0:
            target->setLocalPosition(value);
            break;
        case 1:
            target->setLocalEulerAngles(value);
            break;
        default:
            target->setLocalScale(value);
            break;
        }
    }
}

void Animator::OnEnable() {
    if (auto* system = AnimationSystem::active()) {
        system->Register(*this);
        // Set only when a system took the Animator, so OnDisable does not try to leave one that it
        // never joined.
        _registered = true;
    }
}

void Animator::OnDisable() {
    if (_registered)
        if (auto* system = AnimationSystem::active()) system->Unregister(*this);
    _registered = false;
}

} // namespace Engine
