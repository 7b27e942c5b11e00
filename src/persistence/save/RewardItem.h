#pragma once
// The reward inside one drone-delivery crate. rewardID names a loot kind or is
// "empty"; a count below 1 is an empty crate.

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct RewardItem {
    std::string rewardID;
    int rewardCount = 0;
    int fallBackRewardAmount = 0;

    static void Reflect(Engine::TypeBuilder<RewardItem>& t);
};

} // namespace Vellgate::Persistence::Save
