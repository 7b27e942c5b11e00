#pragma once
// Reveals a reward of the players' journey: headline = the reward kind's
// name, flavour = the reward's unlocked description (its layout aligned
// when there is one), the unlock-type label from its key; the kind's model
// (its big celebration when it carries a model animator) or its big icon.
// Flow: 0.3 s, headline, flavour and rendered image grow in one after
// another, then taps count at once and the first clears the model.
//
// DailySurpriseCharacterCelebrationFlow reveals a character won from the
// daily surprise: headline and unlock-type label at Init; in Flow the
// model first (big celebration), then 0.3 s, the headline and the model
// grow in, taps count, the first clears the model. No start sequence.

#include "onboarding/celebrations/RevealCelebrationFlowBase.h"
#include "ui/core/LabelLocalization.h"

namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::Onboarding {

class PlayersJourneyUnlockCelebrationFlow final : public RevealCelebrationFlowBase {
public:
    // Designer data.
    UI::Core::LabelLocalization _unlockTypeText;
    UI::Core::BaseLayout* _flavorLayout = nullptr;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    Engine::Routine Flow() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayersJourneyUnlockCelebrationFlow>& t);
};

class DailySurpriseCharacterCelebrationFlow final : public RevealCelebrationFlowBase {
public:
    // Designer data.
    UI::Core::LabelLocalization _unlockTypeText;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    // The base's sounds only: no start sequence.
    void DoStart() override { AbstractCelebrationFlowBase::DoStart(); }
    Engine::Routine Flow() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailySurpriseCharacterCelebrationFlow>& t);
};

} // namespace Vellgate::Onboarding
