#pragma once
// The data of an animator: named parameters with their defaults, the
// clips it knows (length, looping, timed events) and one layer of states,
// each playing the clip of a slot at a speed, with transitions to other
// states guarded by conditions on the parameters and an optional exit time.
// The first state is where the animator starts. Shared read-only by every
// animator that uses it; overrides replace clips by slot name without
// touching it (AnimatorOverrideController).
//
// A clip may carry curves of the bones under the animated object (paths
// from it, "" the object itself): the animator samples the clips its layer
// plays onto them.
//
// Fails: FindClip / FindState / FindParameter answer null for an unknown
// name; nothing here throws.

#include "engine/base/AnimationCurve.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AnimatorController {
public:
    enum class ParameterType : std::int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Trigger;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;
        int nameHash() const { return StringToHash(name); }
    };

    // A call into game code when a clip's time passes `time` seconds; once
    // per loop of a looping clip.
    struct Event {
        float time = 0.0f;
        std::string functionName;
        float floatParameter = 0.0f;
        int intParameter = 0;
        std::string stringParameter;
    };

    // One axis of a bone's local placement; property = channel / 3 (local
    // position, local Euler angles, local scale), axis = channel % 3.
    enum class Channel : std::int32_t {
        LocalPositionX = 0,
        LocalPositionY = 1,
        LocalPositionZ = 2,
        LocalEulerAnglesX = 3,
        LocalEulerAnglesY = 4,
        LocalEulerAnglesZ = 5,
        LocalScaleX = 6,
        LocalScaleY = 7,
        LocalScaleZ = 8,
    };

    struct Curve {
        std::string path;
        Channel channel = Channel::LocalPositionX;
        AnimationCurve curve;
    };

    struct Clip {
        std::string name;
        float length = 1.0f;
        bool loop = false;
        std::vector<Event> events;
        // Empty for a clip that moves no bone.
        std::vector<Curve> curves = {};
    };

    struct Condition {
        enum class Mode : std::int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
        Mode mode = Mode::If;
        std::string parameter;
        float threshold = 0.0f;
    };

    struct Transition {
        std::string destination;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        // Normalised time of the source state at which the transition may go.
        float exitTime = 1.0f;
        // Seconds the hand-over takes.
        float duration = 0.0f;
    };

    struct State {
        std::string name;
        // The clip slot the state plays: a clip name of the controller,
        // replaceable through an override.
        std::string motion;
        float speed = 1.0f;
        std::vector<Transition> transitions;
        int nameHash() const { return StringToHash(name); }
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<std::shared_ptr<const Clip>> clips;
    std::vector<State> states;

    const Clip* FindClip(const std::string& clipName) const;
    const State* FindState(const std::string& stateName) const;
    const Parameter* FindParameter(int nameHash) const;

    // A stable 32-bit hash of a name (FNV-1a), the same in every process.
    static int StringToHash(const std::string& value);
};

} // namespace Engine
