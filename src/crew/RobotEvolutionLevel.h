#pragma once
// One level of a robot: its hacking and mission power at the level and the
// price of reaching it.

#include "crew/EvolutionLevel.h"

namespace Vellgate::Crew {

class RobotEvolutionLevel final : public EvolutionLevel {
public:
    RobotEvolutionLevel() = default;
    RobotEvolutionLevel(int hackingPower, int missionPower, std::vector<Economy::CurrencyItem> costToUnlock)
        : _hackingPower(hackingPower), _missionPower(missionPower), _costToUnlock(std::move(costToUnlock)) {}

    int _hackingPower = 0;
    int _missionPower = 0;
    std::vector<Economy::CurrencyItem> _costToUnlock;

    const std::vector<Economy::CurrencyItem>& levelUpPrice() const override { return _costToUnlock; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotEvolutionLevel")
            .Field("_hackingPower", &RobotEvolutionLevel::_hackingPower)
            .Field("_missionPower", &RobotEvolutionLevel::_missionPower)
            .Field("_costToUnlock", &RobotEvolutionLevel::_costToUnlock);
    }
};

} // namespace Vellgate::Crew
