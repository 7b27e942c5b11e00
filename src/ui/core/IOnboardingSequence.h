#pragma once
// A guided sequence the UI system runs in its onboarding view, one at a
// time (the onboarding subsystem implements it): Setup with the UI root's
// references, then its Run routine to the end, then OnFinished.
// ForceFinish ends it early (OnboardingHandle::Finish).

#include "engine/routines/Routine.h"

namespace Vellgate::UI::Core {

class OnboardingReferences;

class IOnboardingSequence {
public:
    virtual ~IOnboardingSequence() = default;
    virtual void Setup(OnboardingReferences* references) = 0;
    virtual Engine::Routine Run() = 0;
    virtual void OnFinished() = 0;
    virtual void ForceFinish() = 0;
    virtual bool isRunning() const = 0;
};

} // namespace Vellgate::UI::Core
