#pragma once
// The goal panel of the time trial: scores are seconds and less is better.

#include "ui/run/challenges/InGameChallengeGoalPanel.h"

namespace Vellgate::UI::Run::Challenges {

class InGameTimedChallengeGoalPanel final : public InGameChallengeGoalPanel<float> {
public:
    InGameTimedChallengeGoalPanel() = default;
    InGameTimedChallengeGoalPanel(const InGameTimedChallengeGoalPanel& other) = default;
    static void Reflect(Engine::TypeBuilder<InGameTimedChallengeGoalPanel>& t);
};

} // namespace Vellgate::UI::Run::Challenges
