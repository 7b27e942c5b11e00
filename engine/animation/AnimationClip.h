#pragma once
// A legacy animation clip: curves bound to transform properties of the
// animated object or of descendants named by path ("" the object itself,
// "Arm/Hand" through children). Its length is the latest key time of its
// curves, or what setLength gave when that is longer.
//
// Bindable properties: "localPosition.x|y|z", "localScale.x|y|z",
// "localEulerAngles.x|y|z".
//
// Fails: SetCurve with any other property throws ArgumentError("property");
// a negative or non-finite length throws ArgumentOutOfRangeError("value").

#include "engine/base/AnimationCurve.h"

#include <string>
#include <vector>

namespace Engine {

class Transform;

class AnimationClip {
public:
    enum class Property { LocalPosition, LocalScale, LocalEulerAngles };
    struct Binding {
        std::string path;
        Property property;
        int axis;
        AnimationCurve curve;
    };

    explicit AnimationClip(std::string name, float length = 0.0f);

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    void setLength(float value);
    // Default: the state's owner decides (played once).
    WrapMode wrapMode() const { return _wrapMode; }
    void setWrapMode(WrapMode value) { _wrapMode = value; }
    float frameRate() const { return _frameRate; }
    void setFrameRate(float value) { _frameRate = value; }

    // Replaces the curve of that binding if it exists.
    void SetCurve(std::string path, std::string_view property, AnimationCurve curve);
    const std::vector<Binding>& bindings() const { return _bindings; }

    // Poses root's tree at time (seconds into the clip, already wrapped).
    // Bindings whose path finds nothing are skipped.
    void SampleOn(Transform& root, float time) const;

private:
    std::string _name;
    float _length;
    float _frameRate = 60.0f;
    WrapMode _wrapMode = WrapMode::Default;
    std::vector<Binding> _bindings;
};

} // namespace Engine
