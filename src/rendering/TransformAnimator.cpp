/*
 * Derives one position, rotation and scale from the animator's clock on each update and writes
 * them to the targets, which therefore move together. Value places a PingPong or Loop channel
 * along its curve, while ContinuousStep gives the frame's share for channels that accumulate. A
 * map from target to UI rectangle, rebuilt on waking, on cloning and in setTargets, tells the
 * write loop which targets need anchored positions.
 */
#include "rendering/TransformAnimator.h"

#include "engine/base/VectorUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Vellgate::Rendering {

namespace {

// Raises the running maximum to this channel's cycle of 1 / speed: speeds 0.5 and 2 give 2 s and
// 0.5 s, so 2 remains. The zero test keeps an infinite cycle out of the result.
void Longest(float& longest, TimedAnimator::AnimationMode mode, float speed) {
    if (mode != TimedAnimator::AnimationMode::None && speed != 0.0f) longest = std::max(longest, 1.0f / speed);
}

} // namespace

void TransformAnimator::Reflect(Engine::TypeBuilder<TransformAnimator>& t) {
    t.Name("TransformAnimator")
        .Base<Engine::Behaviour>()
        .Field("_timeScaleMode", &TransformAnimator::_timeScaleMode)
        .Field("_randomizeTime", &TransformAnimator::_randomizeTime)
        .Field("_targets", &TransformAnimator::_targets)
        .Field("_doUpdate", &TransformAnimator::_doUpdate)
        .Field("_movementAnimationMode", &TransformAnimator::_movementAnimationMode)
        .Field("_movementSource", &TransformAnimator::_movementSource)
        .Field("_movementTarget", &TransformAnimator::_movementTarget)
        .Field("_movementSpeed", &TransformAnimator::_movementSpeed)
        .Field("_movementCurve", &TransformAnimator::_movementCurve)
        .Field("_rotationAnimationMode", &TransformAnimator::_rotationAnimationMode)
        .Field("_rotationSource", &TransformAnimator::_rotationSource)
        .Field("_rotationTarget", &TransformAnimator::_rotationTarget)
        .Field("_rotationSpeed", &TransformAnimator::_rotationSpeed)
        .Field("_rotationCurve", &TransformAnimator::_rotationCurve)
        .Field("_scaleAnimationMode", &TransformAnimator::_scaleAnimationMode)
        .Field("_scaleSource", &TransformAnimator::_scaleSource)
        .Field("_scaleTarget", &TransformAnimator::_scaleTarget)
        .Field("_scaleSpeed", &TransformAnimator::_scaleSpeed)
        .Field("_scaleCurve", &TransformAnimator::_scaleCurve);
}

void TransformAnimator::OnCloned(const Engine::CloneMap& map) {
    // A copy animates its own parts, not the template's.
    for (Engine::Transform*& target : _targets)
        target = map.Map(target);
    // Has to follow the remapping, since the map is keyed by target pointer: built earlier, it
    // would miss the copy's rectangles and they would be moved as plain transforms.
    BuildLookup();
}

float TransformAnimator::duration() const {
    float longest = 0.0f;
    Longest(longest, _movementAnimationMode, _movementSpeed);
    Longest(longest, _rotationAnimationMode, _rotationSpeed);
    Longest(longest, _scaleAnimationMode, _scaleSpeed);
    return longest;
}

void TransformAnimator::setTargets(std::vector<Engine::Transform*> value) {
    _targets = std::move(value);
    BuildLookup();
}

// Clearing first drops rectangles of former targets, and null targets fail the cast and get no
// entry. DoUpdate relies on this map alone to recognise a rectangle, so it must be rebuilt
// whenever _targets changes.
void TransformAnimator::BuildLookup() {
    _rtLookup.clear();
    for (Engine::Transform* target : _targets)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(target)) _rtLookup[target] = rect;
}

// The map is built before the base wakes, so a value applied from then on already finds the
// rectangles.
void TransformAnimator::Awake() {
    BuildLookup();
    TimedAnimator::Awake();
}

// Source and target become equal, so a PingPong or Loop channel holds this position until one of
// them is edited. Without a first target both keep their values.
void TransformAnimator::GrabFirstObjectPosition() {
    if (_targets.empty() || !_targets.front()) return;
    _movementSource = _movementTarget = _targets.front()->localPosition();
}

void TransformAnimator::GrabFirstObjectRotation() {
    if (_targets.empty() || !_targets.front()) return;
    _rotationSource = _rotationTarget = _targets.front()->localEulerAngles();
}

void TransformAnimator::GrabFirstObjectScale() {
    if (_targets.empty() || !_targets.front()) return;
    _scaleSource = _scaleTarget = _targets.front()->localScale();
}

// At clock 2.5 and speed 0.5 the product is 1.25, which PingPong bounces to 0.75 and Loop wraps to
// 0.25. With a linear curve from 0 to 1, source 0 and target 4 then give 3 and 1. The blend is not
// clamped, so a curve that leaves [0, 1] overshoots the end values.
Engine::Vector3 TransformAnimator::Value(AnimationMode mode, float speed, const Engine::AnimationCurve& curve,
                                         Engine::Vector3 source, Engine::Vector3 target) const {
    const float c = curve.Evaluate(GetT(speed, mode == AnimationMode::PingPong));
    return source + (target - source) * c;
}

void TransformAnimator::DoUpdate() {
    if (!_doUpdate) return;
    const bool setsPosition =
        _movementAnimationMode == AnimationMode::PingPong || _movementAnimationMode == AnimationMode::Loop;
    const bool setsRotation =
        _rotationAnimationMode == AnimationMode::PingPong || _rotationAnimationMode == AnimationMode::Loop;
    const bool setsScale = _scaleAnimationMode == AnimationMode::PingPong || _scaleAnimationMode == AnimationMode::Loop;
    const float step = ContinuousStep();
    // The second branch also runs for a None channel, but the loop below then ignores its result.
    const Engine::Vector3 position =
        setsPosition ? Value(_movementAnimationMode, _movementSpeed, _movementCurve, _movementSource, _movementTarget)
                     : _movementSource * (_movementSpeed * step);
    const Engine::Vector3 rotation =
        setsRotation ? Value(_rotationAnimationMode, _rotationSpeed, _rotationCurve, _rotationSource, _rotationTarget)
                     : _rotationTarget * (_rotationSpeed * step);
    const Engine::Vector3 scale = setsScale
                                      ? Value(_scaleAnimationMode, _scaleSpeed, _scaleCurve, _scaleSource, _scaleTarget)
                                      : _scaleSource * (_scaleSpeed * step);

    for (Engine::Transform* target : _targets) {
        if (!target) continue;
        if (setsPosition) {
            const auto rect = _rtLookup.find(target);
            if (rect != _rtLookup.end()) {
                // Only z goes through the local position. The computed x and y are anchored
                // coordinates, measured from a different origin, so the local x and y are written
                // back as read.
                const Engine::Vector3 local = target->localPosition();
                target->setLocalPosition({local.x, local.y, position.z});
                rect->second->setAnchoredPosition({position.x, position.y});
            } else {
                target->setLocalPosition(position);
            }
        } else if (_movementAnimationMode == AnimationMode::Continuous) {
            target->Translate(position, false);
        }
        // A Continuous step is multiplied on the right of the current rotation, so it turns the
        // target about its own axes and builds up from frame to frame.
        if (setsRotation) target->setLocalEulerAngles(rotation);
        else if (_rotationAnimationMode == AnimationMode::Continuous)
            target->setLocalRotation(target->localRotation() * Engine::Euler(rotation));
        // Continuous scale grows by addition: source 0.5 at speed 1 with a step of 0.02 adds 0.01
        // per axis each frame, with no limit.
        if (setsScale) target->setLocalScale(scale);
        else if (_scaleAnimationMode == AnimationMode::Continuous) target->setLocalScale(target->localScale() + scale);
    }
}

} // namespace Vellgate::Rendering
