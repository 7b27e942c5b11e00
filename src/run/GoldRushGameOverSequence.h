#pragma once
// The gold rush's end of a run: its score and its objectives are the coins
// the run collected (the first coin currency of the run data, 0 without
// one). A completed run's coins reach the wallet first (source "Run" + the
// event id), before the challenge end of the run
// (ChallengeGameOverSequence<int>) pays its XP, score, goals and medal; a
// crashed run pays no coins, though its coins still count for its XP.
// Currencies other than coins are not paid here. Then the gold rush's
// end-of-run analytics.

#include "run/ChallengeGameOverSequence.h"

#include <utility>

namespace Vellgate::Analytics {
class IGoldRushChallengeAnalytics;
}

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::LiveOps::Events {
class ICountChallengeEvent;
}

namespace Vellgate::Run {

class GoldRushGameOverSequence final : public ChallengeGameOverSequence<int> {
public:
    GoldRushGameOverSequence(LiveOps::Events::ICountChallengeEvent& challengeEvent,
                             const IChallengeSettings& challengeSettings, Parts parts,
                             std::shared_ptr<Analytics::IGoldRushChallengeAnalytics> goldRushChallengeAnalytics);
    ~GoldRushGameOverSequence() override;

    // The run's coin currency and its amount; (null, 0) without coins.
    static std::pair<Economy::CurrencyParameters*, int> GetCoinsFromRun(IRun& run);

protected:
    void InternalHandleGameOver(IRun& run, bool isNewHighScore) override;

private:
    LiveOps::Events::ICountChallengeEvent& _countEvent;
    std::shared_ptr<Analytics::IGoldRushChallengeAnalytics> _analytics;
};

} // namespace Vellgate::Run
