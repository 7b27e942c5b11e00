#pragma once
// Changes the headline's text with its out-and-in animation and waits for
// it; finished early it changes it at once.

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

class ChangeHeadlineSequence final : public AbstractSequence {
public:
    explicit ChangeHeadlineSequence(std::string headlineText, bool runInParallel = false);
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;

private:
    std::string _headlineText;
    Engine::Handle<UI::Presentation::OnboardingHeadline> _headline;
    Engine::RoutineHandle _animationRoutine;
};

} // namespace Vellgate::Onboarding
