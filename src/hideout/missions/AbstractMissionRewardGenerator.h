#pragma once
// Turns a mission reward's budget into one reward (data asset): a roll may
// yield nothing, and GetLoot lists every kind the generator can ever give
// (the kinds a saved reward is looked up among when a mission is rebuilt).

#include "economy/Loot.h"

#include <optional>
#include <vector>

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::Hideout::Missions {

class AbstractMissionRewardGenerator {
public:
    virtual ~AbstractMissionRewardGenerator() = default;
    virtual std::optional<Economy::Loot> RollLoot(int budget) = 0;
    virtual std::vector<Economy::LootParameters*> GetLoot() const = 0;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("AbstractMissionRewardGenerator");
    }
};

} // namespace Vellgate::Hideout::Missions
