#pragma once
// The Research analytics: "ResearchDone" with "RewardId", "SpeedUpPaid"
// and "CharacterUsed".

#include "analytics/AnalyticsLogger.h"
#include "analytics/IResearchAnalytics.h"

#include <memory>

namespace Vellgate::Economy {
class IPlayerCurrencySnapshotAnalytics;
}

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class ResearchAnalytics final : public AnalyticsLogger, public IResearchAnalytics {
public:
    // snapshots: where the balances are reported after each research (may be null).
    explicit ResearchAnalytics(std::shared_ptr<Economy::IPlayerCurrencySnapshotAnalytics> snapshots = nullptr)
        : AnalyticsLogger("ResearchAnalytics"), _playerCurrencySnapshotAnalytics(std::move(snapshots)) {}
    void LogResearchCompleted(std::string_view rewardId, int speedUpPaid, std::string_view characterUsed) override;
    static void Reflect(Engine::TypeBuilder<ResearchAnalytics>& t);

private:
    std::shared_ptr<Economy::IPlayerCurrencySnapshotAnalytics> _playerCurrencySnapshotAnalytics;
};

} // namespace Vellgate::Analytics
