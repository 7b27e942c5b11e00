#pragma once
// Hides the headline animated and waits for it; finished early it hides it
// at once.

#include "engine/base/Math.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "onboarding/AbstractSequence.h"
#include "ui/presentation/ShowSide.h"

#include <string>

namespace Vellgate::UI::Presentation {
class OnboardingHeadline;
}

namespace Vellgate::Onboarding {

class HideHeadlineSequence final : public AbstractSequence {
public:
    explicit HideHeadlineSequence(bool runInParallel = false);
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;

private:
    Engine::Handle<UI::Presentation::OnboardingHeadline> _headline;
    Engine::RoutineHandle _animationRoutine;
};

} // namespace Vellgate::Onboarding
