#pragma once
// Shows the onboarding view's dialog box animated and waits for it (one
// frame when the box starts no animation); finished early it shows the box
// at once. The offset is added to the box's first-seen place.

#include "engine/base/Math.h"
#include "onboarding/WidgetAnimationSequence.h"
#include "ui/presentation/OnboardingDialogBox.h"
#include "ui/presentation/ShowSide.h"

#include <string>

namespace Vellgate::Onboarding {

class ShowDialogSequence final : public WidgetAnimationSequence<UI::Presentation::OnboardingDialogBox> {
public:
    ShowDialogSequence(UI::Presentation::ShowSide side, std::string message, std::string title = "",
                       bool runInParallel = false, Engine::Vector2 offset = Engine::Vector2(0.0f));

    UI::Presentation::ShowSide side() const { return _side; }
    const std::string& message() const { return _message; }

private:
    UI::Presentation::OnboardingDialogBox* Resolve(UI::Core::OnboardingReferences& references) const override;
    Engine::RoutineHandle Animate(UI::Presentation::OnboardingDialogBox& widget, bool instant) override;

    UI::Presentation::ShowSide _side;
    std::string _message;
    std::string _title;
    Engine::Vector2 _offset;
};

} // namespace Vellgate::Onboarding
