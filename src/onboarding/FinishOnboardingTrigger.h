#pragma once
// Marks an onboarding key completed when its template calls Trigger (a
// button or an animation event bound in the designer data). A key already
// completed stays as it is and raises nothing.

#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Onboarding {

class OnboardingSaveKey;

class FinishOnboardingTrigger : public Engine::Behaviour {
public:
    OnboardingSaveKey* _key = nullptr;

    void Trigger();

    static void Reflect(Engine::TypeBuilder<FinishOnboardingTrigger>& t);
};

} // namespace Vellgate::Onboarding
