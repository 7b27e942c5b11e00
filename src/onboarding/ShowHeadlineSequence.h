#pragma once
// Shows the onboarding view's headline animated and waits for it; finished
// early it shows it at once.

#include "engine/base/Math.h"
#include "onboarding/WidgetAnimationSequence.h"
#include "ui/presentation/OnboardingHeadline.h"
#include "ui/presentation/ShowSide.h"

#include <string>

namespace Vellgate::Onboarding {

class ShowHeadlineSequence final : public WidgetAnimationSequence<UI::Presentation::OnboardingHeadline> {
public:
    explicit ShowHeadlineSequence(std::string headlineText, bool runInParallel = false);

private:
    UI::Presentation::OnboardingHeadline* Resolve(UI::Core::OnboardingReferences& references) const override;
    Engine::RoutineHandle Animate(UI::Presentation::OnboardingHeadline& widget, bool instant) override;

    std::string _headlineText;
};

} // namespace Vellgate::Onboarding
