#pragma once
// Base of the in-run feedbacks: its transition pauses while a popup keeps
// it in the background and resumes when it comes back.

#include "ui/core/View.h"

namespace Vellgate::UI::Core {

class InGameFeedbackBase : public View {
protected:
    BaseTransition* defaultTransition() const override;
    void GainedFocus() override;
    void LostFocus() override;
};

} // namespace Vellgate::UI::Core
