#pragma once
// The celebration flow of a crew member's or robot's evolution (a new
// star), each colour affinity's evolution stats flow, played by the
// assignee-evolution popup rather than the celebration popup. Init shows the after-snapshot's UI model, the headline
// "CelebrationAssigneeEvolved", the tap text "CelebrationModuleTapToContinue"
// and the stats panel on the before-snapshot. DoStart plays the model's big
// celebration and a sequence: 1 s, the panel shows the upgrade to the
// after-snapshot; at _statsGroupDelay the stats group fades in and grows
// from _statsGroupStartScale (out-back, overshoot 3.5); then the upgrade is
// shown again; 0.5 s later taps count; then the tap text fades in. With the
// defaults: the upgrade at 1.0 s and 3.2 s, taps from 3.7 s, the tap text
// fully shown at 4.4 s. Flow waits 0.2 s, then for a counted tap. DoEnd
// kills the sequence (not completed) and clears the model. It pays nothing.
//
// The model is the after-snapshot's presentation (its UI template and
// transform setup); a crew character without one shows its character
// data's UI template placed by _characterTransformSetup; an assignee with
// neither shows no model.
//
// Fails: a payload that is not an AssigneeEvolutionPresentationObject with
// both snapshots logs an error (tag "Celebration") and the flow ends at
// once, so the evolution popup closes.

#include "engine/base/Subscription.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "ui/presentation/TransformSetup.h"

#include <memory>

namespace Engine {
class Button;
class CanvasGroup;
class CloneMap;
class Label;
class Sequence;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Onboarding {
class AssigneeEvolutionPresentationObject;
}

namespace Vellgate::UI::Presentation {

class AssigneeStatsModule;
class RenderedImage;
class UIAnimatable;

class AssigneeEvolutionStatsFlow final : public Onboarding::AbstractCelebrationFlowBase {
public:
    static constexpr const char* HeadlineKey = "CelebrationAssigneeEvolved";
    static constexpr const char* TapToContinueKey = "CelebrationModuleTapToContinue";
    static constexpr float UpgradeDelay = 1.0f;
    static constexpr float StatsGroupOvershoot = 3.5f;
    static constexpr float TapDelay = 0.5f;
    static constexpr float FlowDelay = 0.2f;

    AssigneeEvolutionStatsFlow();
    AssigneeEvolutionStatsFlow(const AssigneeEvolutionStatsFlow& other);
    ~AssigneeEvolutionStatsFlow() override;

    // Designer data.
    AssigneeStatsModule* _assigneeStatsModule = nullptr;
    RenderedImage* _assigneeRenderedImage = nullptr;
    TransformSetup _characterTransformSetup;
    Engine::Label* _headlineText = nullptr;
    Engine::Label* _tapToContinueText = nullptr;
    Engine::CanvasGroup* _statsGroup = nullptr;
    Engine::CanvasGroup* _tapToContinueGroup = nullptr;
    float _statsGroupFadeDuration = 0.7f;
    float _statsGroupScaleDuration = 0.7f;
    float _statsGroupStartScale = 0.7f;
    float _statsGroupDelay = 2.5f;
    float _tapToContinueFadeDuration = 0.7f;
    Engine::Button* _tapButton = nullptr;

    void Init(std::shared_ptr<Onboarding::PresentationObject> payload) override;
    void DoStart() override;
    void DoEnd() override;
    bool ShouldShow(const Onboarding::PresentationObject&) override { return true; }
    Engine::Routine Flow() override;
    void Tap() override { Tapped(); }

    // The flow's tap area.
    void Tapped();
    bool canTap() const { return _canTap; }
    bool isTapped() const { return _isTapped; }
    UIAnimatable* animatable() const { return _animatable; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeEvolutionStatsFlow>& t);

protected:
    void Awake() override;

private:
    void ShowUpgrade();
    void ShowModel();
    void KillSequence();

    const Onboarding::AssigneeEvolutionPresentationObject* _evolution = nullptr;
    UIAnimatable* _animatable = nullptr;
    bool _isTapped = false;
    bool _canTap = false;
    std::shared_ptr<Engine::Sequence> _sequence;
    Engine::Subscription _tapSubscription;
};

} // namespace Vellgate::UI::Presentation
