#pragma once
// Hides the headline animated and waits for it; finished early it hides it
// at once.

#include "engine/base/Math.h"
#include "onboarding/WidgetAnimationSequence.h"
#include "ui/presentation/OnboardingHeadline.h"
#include "ui/presentation/ShowSide.h"

#include <string>

namespace Vellgate::Onboarding {

class HideHeadlineSequence final : public WidgetAnimationSequence<UI::Presentation::OnboardingHeadline> {
public:
    explicit HideHeadlineSequence(bool runInParallel = false);

private:
    UI::Presentation::OnboardingHeadline* Resolve(UI::Core::OnboardingReferences& references) const override;
    Engine::RoutineHandle Animate(UI::Presentation::OnboardingHeadline& widget, bool instant) override;
};

} // namespace Vellgate::Onboarding
