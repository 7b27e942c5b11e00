#pragma once
// One level of the robot room: its price, the robot star count it is rated
// for and the multiplier on the coin part of robot level-up prices.

#include "hideout/HideoutUpgrade.h"

namespace Vellgate::Hideout {

class RobotRoomUpgrade final : public HideoutUpgrade {
public:
    int _maxRobotStars = 3;
    float _coinPriceMultiplier = 1.0f;

    int maxRobotStars() const { return _maxRobotStars; }
    float coinPriceMultiplier() const { return _coinPriceMultiplier; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotRoomUpgrade")
            .template Base<HideoutUpgrade>()
            .Field("_maxRobotStars", &RobotRoomUpgrade::_maxRobotStars)
            .Field("_coinPriceMultiplier", &RobotRoomUpgrade::_coinPriceMultiplier);
    }
};

} // namespace Vellgate::Hideout
