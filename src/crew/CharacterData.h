#pragma once
// One crew character as the run reads it: its identifier (the key of its
// statistics), level, display name and its token currency. Least form: the
// crew issue adds parameters, skins and unlock celebrations.

#include "crew/CharacterSkinParameters.h"

#include <string>

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Crew {

class CharacterData {
public:
    std::string id;
    int level = 0;
    std::string displayName;
    // The character's own token currency; null when it has none.
    const Economy::CurrencyParameters* tokenCurrency = nullptr;
    // The selected skin (the stored choice, else the default one).
    CharacterSkinParameters selectedSkin;

    const CharacterSkinParameters& GetSelectedSkinData() const { return selectedSkin; }
};

} // namespace Vellgate::Crew
