#pragma once
// Changes the dialog box's text with its out-and-in animation and waits for
// it (one frame when there is none); finished early it changes it at once.

#include "engine/base/Math.h"
#include "onboarding/WidgetAnimationSequence.h"
#include "ui/presentation/OnboardingDialogBox.h"
#include "ui/presentation/ShowSide.h"

#include <string>

namespace Vellgate::Onboarding {

class ChangeDialogSequence final : public WidgetAnimationSequence<UI::Presentation::OnboardingDialogBox> {
public:
    ChangeDialogSequence(UI::Presentation::ShowSide side, std::string message, std::string title = "",
                         bool runInParallel = false);

    UI::Presentation::ShowSide side() const { return _side; }
    const std::string& message() const { return _message; }

private:
    UI::Presentation::OnboardingDialogBox* Resolve(UI::Core::OnboardingReferences& references) const override;
    Engine::RoutineHandle Animate(UI::Presentation::OnboardingDialogBox& widget, bool instant) override;

    UI::Presentation::ShowSide _side;
    std::string _message;
    std::string _title;
};

} // namespace Vellgate::Onboarding
