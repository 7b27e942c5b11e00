#pragma once
// The season pass's analytics: each call becomes its event with its
// parameters, kept in call order (recorded()); the senders that pass the
// events on to the analytics SDKs come with the analytics subsystem.

#include "analytics/ISeasonPassAnalytics.h"
#include "analytics/RecordingAnalyticsLogger.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class SeasonPassAnalytics final : public RecordingAnalyticsLogger, public ISeasonPassAnalytics {
public:
    SeasonPassAnalytics();
    void LogXpEarned(float xpMultiplier, int xpEarned, std::string_view source, std::string_view seasonId) override;
    void LogTierCompleted(bool hasGoldPass, int tier, LiveOps::Progression::SeasonPassTierKind tierKind,
                          std::string_view seasonId) override;
    void LogRewardClaimed(std::string_view rewardType, int rewardAmount, int tier,
                          LiveOps::Progression::TrackType track, std::string_view seasonId) override;
    void LogSeasonBankCurrencyEarned(std::string_view seasonId, std::string_view rewardType, int amount) override;
    void LogSeasonBankClaimed(std::string_view rewardType, int rewardAmount, std::string_view seasonId) override;

    static void Reflect(Engine::TypeBuilder<SeasonPassAnalytics>& t);
};

} // namespace Vellgate::Analytics
