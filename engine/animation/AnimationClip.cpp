/*
 * Binds curves to single axes of transform properties and writes their values onto a transform
 * tree. SetCurve resolves the property string to a kind and an axis once, so SampleOn only has to
 * find each target and switch on the kind.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Errors.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationClip::AnimationClip(std::string name, float length) : _name(std::move(name)), _length(0.0f) {
    setLength(length);
}

void AnimationClip::setLength(float value) {
    // NaN compares false with everything, so the test for a negative value alone would let it
    // through.
    if (!std::isfinite(value) || value < 0.0f)
        throw ArgumentOutOfRangeError("value", "A clip length must be finite and not negative.");
    _length = value;
}

void AnimationClip::SetCurve(std::string path, std::string_view property, AnimationCurve curve) {
    // The name is split at its first dot: localPosition.y gives the head localPosition and the
    // tail y. Without a dot the tail is empty, the axis becomes -1 and the call throws before the
    // clip is changed.
    const auto dot = property.find('.');
    const std::string_view head = property.substr(0, dot);
    const std::string_view tail = dot == std::string_view::npos ? std::string_view{} : property.substr(dot + 1);
    Property kind;
    if (head == "localPosition") kind = Property::LocalPosition;
    else if (head == "localScale") kind = Property::LocalScale;
    else if (head == "localEulerAngles") kind = Property::LocalEulerAngles;
    else throw ArgumentError("The property '" + std::string(property) + "' cannot be animated.", "property");
    int axis = tail == "x" ? 0 : tail == "y" ? 1 : tail == "z" ? 2 : -1;
    if (axis < 0) throw ArgumentError("The property '" + std::string(property) + "' cannot be animated.", "property");

    // The length only grows here: a last key at 3 takes a clip of length 2 to 3, one at 1 leaves
    // it at 2. Reading the last key as the latest relies on keys in time order.
    if (!curve.keys().empty()) _length = std::max(_length, curve.keys().back().time);
    for (auto& b : _bindings)
        if (b.path == path && b.property == kind && b.axis == axis) {
            b.curve = std::move(curve);
            return;
        }
    _bindings.push_back({std::move(path), kind, axis, std::move(curve)});
}

void AnimationClip::SampleOn(Transform& root, float time) const {
    for (const auto& b : _bindings) {
        Transform* target = b.path.empty() ? &root : root.Find(b.path);
        if (!target) continue;
        const float v = b.curve.Evaluate(time);
        switch (b.property) {
        case Property::LocalPosition: {
            // The other two axes are read and written back, so separate x, y and z bindings add up
            // on one target.
            Vector3 p = target->localPosition();
            p[b.axis] = v;
            target->setLocalPosition(p);
            break;
        }
        case Property::LocalScale: {
            Vector3 s = target->localScale();
            s[b.axis] = v;
            target->setLocalScale(s);
            break;
        }
        case Property::LocalEulerAngles: {
            Vector3 e = target->localEulerAngles();
            e[b.axis] = v;
            target->setLocalEulerAngles(e);
            break;
        }
        }
    }
}

} // namespace Engine
