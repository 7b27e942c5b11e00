#pragma once
// Rewards handed out in turn, whatever the budget: each roll gives the
// reward at the current index and moves on, back to the first after the
// last. The index starts at its authored value every time the asset is
// loaded (it is not saved).
//
// Fails: refused at load (InvalidDataError naming the field) without
// rewards or with an index outside them.

#include "hideout/missions/AbstractMissionRewardGenerator.h"

namespace Vellgate::Hideout::Missions {

class StaticMissionRewardGenerator final : public AbstractMissionRewardGenerator {
public:
    std::vector<Economy::Loot> _missionRewards;
    int _currentIndex = 0;

    std::optional<Economy::Loot> RollLoot(int budget) override;
    std::vector<Economy::LootParameters*> GetLoot() const override;

    static void CheckLoaded(const StaticMissionRewardGenerator& generator);

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("StaticMissionRewardGenerator")
            .template Base<AbstractMissionRewardGenerator>()
            .Field("_missionRewards", &StaticMissionRewardGenerator::_missionRewards)
            .Field("_currentIndex", &StaticMissionRewardGenerator::_currentIndex)
            .LoadCheck(&StaticMissionRewardGenerator::CheckLoaded);
    }
};

} // namespace Vellgate::Hideout::Missions
