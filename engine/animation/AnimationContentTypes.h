#pragma once
// Registers what content writes of animation: animator controllers (as
// AnimatorControllerAsset data assets, with their parameters, clips with
// events, states and transitions) and the Animator component, which plays
// the controller of its "_controller" asset.

namespace Engine {

class ComponentFactory;
class TypeRegistry;

class AnimationContentTypes {
public:
    static void Register(TypeRegistry& registry, ComponentFactory& components);
};

} // namespace Engine
