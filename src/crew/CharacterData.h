#pragma once
// One crew character as the run and the rewards read it: its identifier
// (the key of its statistics), level, display name, token currency, the
// selected skin and whether it is unlocked. Least form: the crew issue
// adds the saved state and unlock celebrations.

#include "crew/CharacterSkinParameters.h"

#include <string>

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Crew {

class CharacterParameters;

class CharacterData {
public:
    std::string id;
    int level = 0;
    std::string displayName;
    // The character's own token currency; null when it has none.
    const Economy::CurrencyParameters* tokenCurrency = nullptr;
    const CharacterParameters* parameters = nullptr;
    // The selected skin (the stored choice, else the default one).
    CharacterSkinParameters selectedSkin;

    const CharacterSkinParameters& GetSelectedSkinData() const { return selectedSkin; }
    bool isUnlocked() const { return _isUnlocked; }
    // Marks the character unlocked once; a second call changes nothing.
    void Unlock() { _isUnlocked = true; }

private:
    bool _isUnlocked = false;
};

} // namespace Vellgate::Crew
