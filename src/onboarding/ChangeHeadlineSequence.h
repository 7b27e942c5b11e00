#pragma once
// Changes the headline's text with its out-and-in animation and waits for
// it; finished early it changes it at once.

#include "engine/base/Math.h"
#include "onboarding/WidgetAnimationSequence.h"
#include "ui/presentation/OnboardingHeadline.h"
#include "ui/presentation/ShowSide.h"

#include <string>

namespace Vellgate::Onboarding {

class ChangeHeadlineSequence final : public WidgetAnimationSequence<UI::Presentation::OnboardingHeadline> {
public:
    explicit ChangeHeadlineSequence(std::string headlineText, bool runInParallel = false);

private:
    UI::Presentation::OnboardingHeadline* Resolve(UI::Core::OnboardingReferences& references) const override;
    Engine::RoutineHandle Animate(UI::Presentation::OnboardingHeadline& widget, bool instant) override;

    std::string _headlineText;
};

} // namespace Vellgate::Onboarding
