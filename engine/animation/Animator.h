#pragma once
// Plays an animator controller: parameters by name or hash (defaults from
// the controller; ResetParametersToDefaults puts them back and clears the
// triggers), one layer of states whose clips advance by the frame's scaled
// time times the state's speed times the animator's speed, and transitions
// taken when all their conditions hold and, with an exit time, the state's
// normalised time has reached it. A trigger stays set until a transition
// that tests it is taken (the transition consumes it) or it is reset.
// Clips come from the override controller when one is set, so a slot
// swapped mid-state plays the new clip from the state's current time.
//
// Posing: after each step the clip of the current state, at the state's
// time (wrapped when it loops, held at its end when not), is sampled onto
// the bones its curves name under this object. During a transition the
// state left keeps playing and the two clips blend by how far the
// transition has gone (the state entered weighs 0 at its start, 1 at its
// end). A bone axis that neither clip animates goes back to where it was
// when the animator first posed it. Bones are looked up once; a destroyed
// bone is skipped. Posing allocates only when a clip names a bone axis not
// posed before.
//
// Animation events: each event of the playing clip is raised through
// animationEvent once each time the clip's time passes it (once per loop);
// a step of 0 (time scale 0 or speed 0) raises nothing.
//
// Advanced by the AnimationSystem in the animation phase while enabled, or
// by hand with Advance. Without a controller nothing happens; a parameter
// the controller lacks is ignored when set and reads as its type's zero.

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AnimatorControllerAsset;
template <class T>
class TypeBuilder;

struct AnimatorStateInfo {
    int nameHash = 0;
    std::string name;
    std::string clipName;
    float length = 0.0f;
    // Time in the state over the clip's length; grows past 1 while it loops.
    float normalizedTime = 0.0f;
    float speed = 1.0f;
    bool IsName(const std::string& stateName) const { return name == stateName; }
};

class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);
    static void Reflect(TypeBuilder<Animator>& t);

    // The controller content gives (the field "_controller"): played when
    // the animator has no controller of its own.
    const AnimatorControllerAsset* _controllerAsset = nullptr;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _controller; }
    // Starts the controller's first state with every parameter at its default.
    void setRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    // Plays the override's clips over its controller (which becomes the
    // runtime controller); the current state and parameters stay when the
    // controller is the same.
    void setOverrideController(std::shared_ptr<AnimatorOverrideController> overrideController);
    AnimatorOverrideController* overrideController() const { return _override.get(); }

    float speed() const { return _speed; }
    void setSpeed(float value) { _speed = value; }

    bool HasParameter(int nameHash) const;
    const std::vector<AnimatorController::Parameter>& parameters() const;

    void SetTrigger(const std::string& name) { SetTrigger(AnimatorController::StringToHash(name)); }
    void SetTrigger(int nameHash);
    void ResetTrigger(const std::string& name) { ResetTrigger(AnimatorController::StringToHash(name)); }
    void ResetTrigger(int nameHash);
    bool GetTrigger(const std::string& name) const { return GetBool(name); }
    void SetBool(const std::string& name, bool value) { SetBool(AnimatorController::StringToHash(name), value); }
    void SetBool(int nameHash, bool value);
    bool GetBool(const std::string& name) const { return GetBool(AnimatorController::StringToHash(name)); }
    bool GetBool(int nameHash) const;
    void SetFloat(const std::string& name, float value) { SetFloat(AnimatorController::StringToHash(name), value); }
    void SetFloat(int nameHash, float value);
    float GetFloat(const std::string& name) const { return GetFloat(AnimatorController::StringToHash(name)); }
    float GetFloat(int nameHash) const;
    void SetInteger(const std::string& name, int value) { SetInteger(AnimatorController::StringToHash(name), value); }
    void SetInteger(int nameHash, int value);
    int GetInteger(const std::string& name) const { return GetInteger(AnimatorController::StringToHash(name)); }
    int GetInteger(int nameHash) const;
    void ResetParametersToDefaults();

    // Layer 0 is the only layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;
    // The current state's name hash (0 without a state or on another
    // layer): what a check made every frame reads, as the info copies names.
    int GetCurrentStateNameHash(int layerIndex = 0) const;
    // The state a transition under way hands over to (the state the
    // animator entered when it took the transition); empty (name "",
    // hash 0) while no transition runs or on another layer.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex = 0) const;
    bool IsInTransition(int layerIndex = 0) const;
    // Whether the controller has a state of that name hash on the layer.
    bool HasState(int layerIndex, int stateNameHash) const;
    // Jumps to a state by name at a normalised time (0 = its start).
    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    // Hands over to a state by name, entering it at normalizedTimeOffset,
    // with a transition that lasts normalizedTransitionDuration of the
    // state's clip length (CrossFadeInFixedTime: that many seconds). An
    // unknown state, or a layer other than 0, does nothing.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = 0,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = 0,
                              float normalizedTimeOffset = 0.0f);

    Engine::EventView<const AnimatorController::Event&> animationEvent() { return _animationEvent.view(); }

    void Advance(float deltaTime);
    // Samples the playing clips onto the bones now (Advance does it after
    // each step).
    void Pose();
    // How far the transition under way has gone, 0 to 1; 1 without one.
    float transitionProgress() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct PoseChannel {
        std::string path;
        AnimatorController::Channel channel;
        Handle<Transform> target;
        // The bone's whole property when first posed.
        Vector3 rest{0.0f};
        float sum = 0.0f;
        float weight = 0.0f;
        bool written = false;
    };
    int IndexOf(int nameHash) const;
    const AnimatorController::Clip* ClipOf(const AnimatorController::State* state) const;
    const AnimatorController::Clip* CurrentClip() const { return ClipOf(_state); }
    void Accumulate(const AnimatorController::Clip& clip, float time, float weight);
    PoseChannel* ChannelFor(const AnimatorController::Curve& curve);
    void HandOver(const AnimatorController::State* next, float duration);
    void CrossFadeTo(const std::string& stateName, float transitionDuration, bool normalizedDuration, int layer,
                     float normalizedTimeOffset);
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    void ConsumeTriggers(const AnimatorController::Transition& transition);
    void FireEvents(const AnimatorController::Clip& clip, float from, float to);
    void EnterState(const AnimatorController::State* state, float time);
    bool TryTransition();

    std::shared_ptr<const AnimatorController> _controller;
    std::shared_ptr<AnimatorOverrideController> _override;
    std::vector<Value> _values;
    const AnimatorController::State* _state = nullptr;
    float _stateTime = 0.0f;
    float _transitionRemaining = 0.0f;
    float _transitionDuration = 0.0f;
    // The state a transition under way leaves, still playing.
    const AnimatorController::State* _previousState = nullptr;
    float _previousTime = 0.0f;
    std::vector<PoseChannel> _pose;
    float _speed = 1.0f;
    bool _registered = false;
    Engine::Event<const AnimatorController::Event&> _animationEvent;
};

} // namespace Engine
