#pragma once
// The tests' players' journey: the chapters, total and reached rewards as
// fields the test sets. Adding a score returns the reached rewards and
// pays nothing; paying records the reward's id. No repair, no lookups.
#include "liveops/progression/IPlayersJourneyService.h"

#include <string>
#include <vector>

namespace Vellgate::Tests {

class JourneyStandIn : public LiveOps::Progression::IPlayersJourneyService {
public:
    using Loot = LiveOps::Progression::PlayersJourneyLoot;
    using Chapter = LiveOps::Progression::PlayersJourneyChapter;

    const std::vector<Chapter>& chapters() const override { return _chapters; }
    std::uint64_t totalAccumulatedScore() const override { return total; }
    std::vector<Loot> AccumulateScore(int score) override {
        total += static_cast<std::uint64_t>(score);
        return reached;
    }
    void PayoutReward(const Loot& reward) override { paid.push_back(reward.id()); }
    std::vector<Loot> EnsureRewardsArePayedOut() override { return {}; }
    const Chapter* GetChapter(std::uint64_t) const override { return nullptr; }
    const Loot* GetNextAvailableLoot(std::uint64_t) const override { return nullptr; }
    const Loot* GetPreviousLoot(const Loot&) const override { return nullptr; }
    Engine::EventView<const Loot&> onRewardPaidOut() override { return _paidOut.view(); }

    std::uint64_t total = 0;
    std::vector<Loot> reached;
    std::vector<std::string> paid;
    std::vector<Chapter> _chapters;

private:
    Engine::Event<const Loot&> _paidOut;
};

} // namespace Vellgate::Tests
