#pragma once
// Hides the dialog box animated and waits for it (one frame when there is
// none); finished early it hides it at once (the box stays active at
// scale 0).

#include "engine/base/Math.h"
#include "onboarding/WidgetAnimationSequence.h"
#include "ui/presentation/OnboardingDialogBox.h"
#include "ui/presentation/ShowSide.h"

#include <string>

namespace Vellgate::Onboarding {

class HideDialogSequence final : public WidgetAnimationSequence<UI::Presentation::OnboardingDialogBox> {
public:
    explicit HideDialogSequence(bool runInParallel = false);

private:
    UI::Presentation::OnboardingDialogBox* Resolve(UI::Core::OnboardingReferences& references) const override;
    Engine::RoutineHandle Animate(UI::Presentation::OnboardingDialogBox& widget, bool instant) override;
};

} // namespace Vellgate::Onboarding
