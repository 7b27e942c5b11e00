#pragma once
// One level of a crew character: the price of reaching it, the mission
// power the character provides at it and the score-multiplier tokens
// buying it grants.

#include "crew/EvolutionLevel.h"

namespace Vellgate::Crew {

class CharacterEvolutionLevel final : public EvolutionLevel {
public:
    std::vector<Economy::CurrencyItem> _levelUpPrice;
    int _missionPower = 0;
    int _multiplierTokensAwarded = 1;

    const std::vector<Economy::CurrencyItem>& levelUpPrice() const override { return _levelUpPrice; }
    int missionPower() const { return _missionPower; }
    int multiplierTokensAwarded() const { return _multiplierTokensAwarded; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterEvolutionLevel")
            .Field("_levelUpPrice", &CharacterEvolutionLevel::_levelUpPrice)
            .Field("_missionPower", &CharacterEvolutionLevel::_missionPower)
            .Field("_multiplierTokensAwarded", &CharacterEvolutionLevel::_multiplierTokensAwarded);
    }
};

} // namespace Vellgate::Crew
