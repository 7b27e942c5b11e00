#pragma once
// Plays the reward banner of a passed distance milestone (the HUD's
// animator). Start runs one animation and calls finished at its end; a new
// Start follows a Stop. Stop leaves the banner as it is; Pause freezes the
// animation until Resume. Cancel ends the animation of that banner at once
// in its end state without paying (the run's ledger settles the reward).

#include <functional>

namespace Vellgate::UI::Core {
class MilestoneIngameFeedbackReferences;
}

namespace Vellgate::UI::Run {

class IMilestoneFeedbackSettings;

class IMilestoneFeedbackAnimator {
public:
    virtual ~IMilestoneFeedbackAnimator() = default;
    // references and settings must outlive the animation (they are the
    // feedback view's and its transition's).
    virtual void Start(Core::MilestoneIngameFeedbackReferences& references, const IMilestoneFeedbackSettings& settings,
                       std::function<void()> finished) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Cancel(const Core::MilestoneIngameFeedbackReferences& references) { (void)references; }
};

} // namespace Vellgate::UI::Run
