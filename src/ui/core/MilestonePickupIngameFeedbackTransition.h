#pragma once
// The milestone payout feedback's transition: it hands the whole showing to
// the milestone manager's feedback animator (the HUD's) and is that
// animator's timing settings. Showing stops the animator and starts it with
// the element's references; when the animation ends the feedback's object
// is active again and F, then R, are reported. Without an animator (no HUD
// registered) it reports F, then R, at once, and the reward is paid then:
// the references' payout step is the credited ledger action, which runs
// once however often it is called. Hiding reports nothing at all; the
// feedback view that hides cancels the animation (CancelAnimation). Valid on
// an in-run feedback carrying MilestoneIngameFeedbackReferences. The
// milestone manager comes from the class's provider (InitializeType).
//
// Fails: SkipTransition, GoToStart and GoToEnd throw NotSupportedError.
// Pause before any animator was found logs "Animator was null", sends a
// non-fatal report with that message to the crash reporter and goes on.

#include "engine/scene/Handle.h"
#include "ui/core/BaseTransition.h"
#include "ui/run/IMilestoneFeedbackSettings.h"

#include <functional>

namespace Vellgate::Level {
class IMilestoneManager;
}

namespace Vellgate::UI::Run {
class IMilestoneFeedbackAnimator;
}

namespace Vellgate::UI::Core {

class MilestoneIngameFeedbackReferences;

class MilestonePickupIngameFeedbackTransition : public BaseTransition, public Run::IMilestoneFeedbackSettings {
public:
    using MilestoneManagerProvider = std::function<Level::IMilestoneManager*()>;
    static constexpr const char* AnimatorMissingMessage = "Animator was null";

    float _slideUpDuration = 0.15f;
    float _expandDuration = 0.15f;
    float _collapseDuration = 0.15f;
    float _expandAndCollapseOutDuration = 0.15f;
    float _vaultDisplayHideDelay = 1.0f;
    float _movingIconSpeed = 2.5f;

    static void InitializeType(MilestoneManagerProvider milestoneManagerProvider);
    static void ResetForTests();

    // ---- IMilestoneFeedbackSettings ----
    float slideUpDuration() const override { return _slideUpDuration; }
    float expandDuration() const override { return _expandDuration; }
    float collapseDuration() const override { return _collapseDuration; }
    float expandAndCollapseOutDuration() const override { return _expandAndCollapseOutDuration; }
    float vaultDisplayHideDelay() const override { return _vaultDisplayHideDelay; }
    float movingIconSpeed() const override { return _movingIconSpeed; }

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override;
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;
    void Pause() override;
    void Resume() override;
    // Ends the banner's running animation in its end state without paying
    // (its feedback was hidden; the run settles the reward).
    void CancelAnimation();

    static void Reflect(Engine::TypeBuilder<MilestonePickupIngameFeedbackTransition>& t);

private:
    Engine::Handle<MilestoneIngameFeedbackReferences> _references;
    Run::IMilestoneFeedbackAnimator* _animator = nullptr;
    Level::IMilestoneManager* _milestoneManager = nullptr;
};

} // namespace Vellgate::UI::Core
