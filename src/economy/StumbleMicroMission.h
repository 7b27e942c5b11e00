#pragma once
// Stumble: +1 per stumble of the runner.
//
// Objective: "MicroMissionStumble" with the goal. Analytics id:
// "StumbleMissions_{goal}_{budget}".

#include "economy/AbstractMicroMission.h"

namespace Vellgate::Economy {

class IMicroMissionRun;

class StumbleMicroMission final : public AbstractMicroMission {
public:
    StumbleMicroMission(IMicroMissionRun& run, int count, int budget, const BudgetedLootTable* lootTable);

    std::string GetAnalyticsId() const override;

protected:
    void End(MissionState newState, EventHandler* eventHandler) override;

private:
    IMicroMissionRun* _run;
    Engine::Subscription _stumbles;
};

} // namespace Vellgate::Economy
