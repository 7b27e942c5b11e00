/*
 * Tells the type registry how animator controllers are spelled in content, and the component
 * factory which animation components it can make. Enums are registered as named values and structs
 * as named fields, each type after the ones it holds, from parameter types up to the whole
 * controller asset. The strings are the content's spelling and stand apart from the C++ member
 * names, so changing one changes what content has to write.
 */
#include "engine/animation/AnimationContentTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

void AnimationContentTypes::Register(TypeRegistry& registry, ComponentFactory& components) {
    using C = AnimatorController;
    registry.Register<C::ParameterType>([](TypeBuilder<C::ParameterType>& t) {
        t.Name("AnimatorControllerParameterType")
            .Value("Float", C::ParameterType::Float)
            .Value("Int", C::ParameterType::Int)
            .Value("Bool", C::ParameterType::Bool)
            .Value("Trigger", C::ParameterType::Trigger);
    });
    // If and IfNot test a parameter's bool, which triggers share. The other four compare its
    // number with the threshold.
    registry.Register<C::Condition::Mode>([](TypeBuilder<C::Condition::Mode>& t) {
        t.Name("AnimatorConditionMode")
            .Value("If", C::Condition::Mode::If)
            .Value("IfNot", C::Condition::Mode::IfNot)
            .Value("Greater", C::Condition::Mode::Greater)
            .Value("Less", C::Condition::Mode::Less)
            .Value("Equals", C::Condition::Mode::Equals)
            .Value("NotEqual", C::Condition::Mode::NotEqual);
    });
    // There is one default for each kind of value, and the parameter's type decides which matters.
    // A Trigger starts unset whatever defaultBool says.
    registry.Register<C::Parameter>([](TypeBuilder<C::Parameter>& t) {
        t.Name("AnimatorControllerParameter")
            .Field("name", &C::Parameter::name)
            .Field("type", &C::Parameter::type)
            .Field("defaultFloat", &C::Parameter::defaultFloat)
            .Field("defaultInt", &C::Parameter::defaultInt)
            .Field("defaultBool", &C::Parameter::defaultBool);
    });
    // The time counts from the start of the clip, in the same unit as the clip's length. Animator
    // publishes the event when a step passes that time.
    registry.Register<C::Event>([](TypeBuilder<C::Event>& t) {
        t.Name("AnimationEvent")
            .Field("time", &C::Event::time)
            .Field("functionName", &C::Event::functionName)
            .Field("floatParameter", &C::Event::floatParameter)
            .Field("intParameter", &C::Event::intParameter)
            .Field("stringParameter", &C::Event::stringParameter);
    });
    // Each value is one axis of one property. Animator finds the property and axis by dividing the
    // enum value by three, so the enum must keep its values in groups of x, y and z.
    registry.Register<C::Channel>([](TypeBuilder<C::Channel>& t) {
        t.Name("AnimatorCurveChannel")
            .Value("localPosition.x", C::Channel::LocalPositionX)
            .Value("localPosition.y", C::Channel::LocalPositionY)
            .Value("localPosition.z", C::Channel::LocalPositionZ)
            .Value("localEulerAngles.x", C::Channel::LocalEulerAnglesX)
            .Value("localEulerAngles.y", C::Channel::LocalEulerAnglesY)
            .Value("localEulerAngles.z", C::Channel::LocalEulerAnglesZ)
            .Value("localScale.x", C::Channel::LocalScaleX)
            .Value("localScale.y", C::Channel::LocalScaleY)
            .Value("localScale.z", C::Channel::LocalScaleZ);
    });
    // Two names differ from the members here: content writes "property" for the channel and "keys"
    // for the curve itself.
    registry.Register<C::Curve>([](TypeBuilder<C::Curve>& t) {
        t.Name("AnimatorCurve")
            .Field("path", &C::Curve::path)
            .Field("property", &C::Curve::channel)
            .Field("keys", &C::Curve::curve);
    });
    registry.Register<C::Clip>([](TypeBuilder<C::Clip>& t) {
        t.Name("AnimatorClip")
            .Field("name", &C::Clip::name)
            .Field("length", &C::Clip::length)
            .Field("loop", &C::Clip::loop)
            .Field("events", &C::Clip::events)
            .Field("curves", &C::Clip::curves);
    });
    registry.Register<C::Condition>([](TypeBuilder<C::Condition>& t) {
        t.Name("AnimatorCondition")
            .Field("mode", &C::Condition::mode)
            .Field("parameter", &C::Condition::parameter)
            .Field("threshold", &C::Condition::threshold);
    });
    // The destination is a state's name. exitTime is a fraction of the clip (0.75 is three
    // quarters through), while duration is an amount of time and does not scale with the clip.
    registry.Register<C::Transition>([](TypeBuilder<C::Transition>& t) {
        t.Name("AnimatorTransition")
            .Field("destination", &C::Transition::destination)
            .Field("conditions", &C::Transition::conditions)
            .Field("hasExitTime", &C::Transition::hasExitTime)
            .Field("exitTime", &C::Transition::exitTime)
            .Field("duration", &C::Transition::duration);
    });
    // motion names a clip rather than holding one, so several states can share a clip and an
    // override controller can swap it. The order of transitions matters: the first that can be
    // taken wins.
    registry.Register<C::State>([](TypeBuilder<C::State>& t) {
        t.Name("AnimatorState")
            .Field("name", &C::State::name)
            .Field("motion", &C::State::motion)
            .Field("speed", &C::State::speed)
            .Field("transitions", &C::State::transitions);
    });
    // The order of states matters too, since Animator starts in the first one.
    registry.Register<AnimatorControllerAsset>([](TypeBuilder<AnimatorControllerAsset>& t) {
        t.Name("AnimatorController")
            .Field("name", &AnimatorControllerAsset::name)
            .Field("parameters", &AnimatorControllerAsset::parameters)
            .Field("clips", &AnimatorControllerAsset::clips)
            .Field("states", &AnimatorControllerAsset::states);
    });
    components.Register<Animator>();
    components.Register<PositionConstraint>();
}

} // namespace Engine
