#pragma once
// One blueprint reward, spinning: the general flow with the subline set
// from _sublineLocalization's key and the rotation tween on the content
// module's model. BlueprintCelebrationFlow presents a currency reward
// (blueprints are a currency); RobotBlueprintCelebrationFlow a robot
// blueprint reward. ShouldShow is true only for the flow's reward kind, so
// the popup skips the flow on any other.
//
// Fails: a reward of another kind logs "Reward is not currency, check the
// flow set on: " (robot blueprints: "Reward is not Robot, check the flow
// set on: ") followed by the kind, and starts no tween.

#include "onboarding/celebrations/GeneralCelebrationFlow.h"
#include "onboarding/celebrations/RewardModelTweens.h"
#include "ui/core/LabelLocalization.h"

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::Onboarding {

class BlueprintCelebrationFlow : public GeneralCelebrationFlow {
public:
    static constexpr const char* NotCurrencyError = "Reward is not currency, check the flow set on: ";

    BlueprintCelebrationFlow();
    BlueprintCelebrationFlow(const BlueprintCelebrationFlow& other);
    ~BlueprintCelebrationFlow() override;

    // Designer data.
    UI::Core::LabelLocalization _sublineLocalization;
    UI::Core::Tweens::UIRotationTween _rotationTween;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    void DoEnd() override;
    bool ShouldShow(const PresentationObject& payload) override;
    bool spinning() const { return _modelTweens.running(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BlueprintCelebrationFlow>& t);

protected:
    // Whether the kind is the one this flow presents, and the error text
    // for any other.
    virtual bool Presents(const Economy::LootParameters* kind) const;
    virtual const char* WrongKindError() const { return NotCurrencyError; }

private:
    RewardModelTweens _modelTweens;
};

class RobotBlueprintCelebrationFlow final : public BlueprintCelebrationFlow {
public:
    static constexpr const char* NotRobotBlueprintError = "Reward is not Robot, check the flow set on: ";

    static void Reflect(Engine::TypeBuilder<RobotBlueprintCelebrationFlow>& t);

protected:
    bool Presents(const Economy::LootParameters* kind) const override;
    const char* WrongKindError() const override { return NotRobotBlueprintError; }
};

} // namespace Vellgate::Onboarding
