#pragma once
// Sits on the guard's model beside its Animator and hands the guard's clip
// event "ToggleGuardRopeActive" on to the guard (_characterFollowerGuard,
// set in content): the rope model shows for 1 and hides otherwise. Other
// event names are not for it; without a guard it does nothing.

#include "engine/animation/AnimatorController.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run::Guard {

class CharacterFollowerGuard;

class GuardAnimationEventReceiver : public Engine::Behaviour {
public:
    GuardAnimationEventReceiver() = default;
    GuardAnimationEventReceiver(const GuardAnimationEventReceiver& other)
        : Engine::Behaviour(other), _characterFollowerGuard(other._characterFollowerGuard) {}

    static void Reflect(Engine::TypeBuilder<GuardAnimationEventReceiver>& t);

    void ToggleGuardRopeActive(int value);

    CharacterFollowerGuard* _characterFollowerGuard = nullptr;

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Subscription _animationEvents;
};

} // namespace Vellgate::Run::Guard
