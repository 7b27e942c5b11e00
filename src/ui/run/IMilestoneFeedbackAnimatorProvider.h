#pragma once
// Whoever plays milestone rewards (the normal-run HUD while it is shown)
// gives the milestone manager its animator through this.

namespace Vellgate::UI::Run {

class IMilestoneFeedbackAnimator;

class IMilestoneFeedbackAnimatorProvider {
public:
    virtual ~IMilestoneFeedbackAnimatorProvider() = default;
    virtual IMilestoneFeedbackAnimator* milestoneFeedbackAnimator() = 0;
};

} // namespace Vellgate::UI::Run
