#pragma once
// The goal panel of the counted challenges (gold rush, hack ball): scores
// are whole numbers and more is better.

#include "ui/run/challenges/InGameChallengeGoalPanel.h"

namespace Vellgate::UI::Run::Challenges {

class InGameCountChallengeGoalPanel final : public InGameChallengeGoalPanel<int> {
public:
    InGameCountChallengeGoalPanel() = default;
    InGameCountChallengeGoalPanel(const InGameCountChallengeGoalPanel& other) = default;
    static void Reflect(Engine::TypeBuilder<InGameCountChallengeGoalPanel>& t);
};

} // namespace Vellgate::UI::Run::Challenges
