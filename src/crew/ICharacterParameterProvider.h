#pragma once
// The designer data of every crew character, in the order the game lists
// them (crew cards, skin lists, choosers, the start-up repair).

#include <string_view>
#include <vector>

namespace Vellgate::Crew {

class CharacterParameters;

class ICharacterParameterProvider {
public:
    virtual ~ICharacterParameterProvider() = default;
    virtual const std::vector<CharacterParameters*>& GetCharacterParameters() const = 0;
    // The first character whose id is characterName; null when none is.
    virtual CharacterParameters* GetParametersFor(std::string_view characterName) const = 0;
};

} // namespace Vellgate::Crew
