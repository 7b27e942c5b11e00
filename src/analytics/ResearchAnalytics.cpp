/*
 * Reports a finished research and then asks for a currency snapshot, so the balances are logged
 * right behind the event they belong to.
 */
#include "analytics/ResearchAnalytics.h"

#include "economy/records/IPlayerCurrencySnapshotAnalytics.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Analytics {

void ResearchAnalytics::LogResearchCompleted(std::string_view rewardId, int speedUpPaid,
                                             std::string_view characterUsed) {
    LogEvent("ResearchDone", AnalyticsParameters{{"RewardId", std::string(rewardId)},
                                                 {"SpeedUpPaid", std::to_string(speedUpPaid)},
                                                 {"CharacterUsed", std::string(characterUsed)}});
    // The snapshot target is optional, and without it only "ResearchDone" is sent. The trigger is
    // RobotCrafted for each research, whatever the reward id.
    if (_playerCurrencySnapshotAnalytics)
        _playerCurrencySnapshotAnalytics->LogSnapshot(Economy::PlayerCurrencySnapshotTrigger::RobotCrafted);
}

void ResearchAnalytics::Reflect(Engine::TypeBuilder<ResearchAnalytics>& t) {
    t.Name("ResearchAnalytics").Implements<IResearchAnalytics>();
}

} // namespace Vellgate::Analytics
