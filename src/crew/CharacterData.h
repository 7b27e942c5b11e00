#pragma once
// One crew character as the run and the rewards read it: its identifier
// (the key of its statistics), level, display name, token currency, the
// reward kind that unlocks it, the selected skin, whether it is unlocked
// and whether that unlock was celebrated. Least form: the crew issue adds
// the saved state.

#include "crew/CharacterEvolutions.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/UnlockCelebrationState.h"

#include <string>

namespace Vellgate::Economy {
class CurrencyParameters;
class LootParameters;
} // namespace Vellgate::Economy

namespace Vellgate::Crew {

class CharacterParameters;

class CharacterData {
public:
    std::string id;
    int level = 0;
    std::string displayName;
    // The character's own token currency; null when it has none.
    const Economy::CurrencyParameters* tokenCurrency = nullptr;
    // The loot kind of the character (celebrated when its unlock is); null
    // when it has none.
    Economy::LootParameters* characterLoot = nullptr;
    const CharacterParameters* parameters = nullptr;
    // The level table; a character without one has no level to gain.
    CharacterEvolutions evolutions;
    // The selected skin (the stored choice, else the default one).
    CharacterSkinParameters selectedSkin;

    const CharacterSkinParameters& GetSelectedSkinData() const { return selectedSkin; }
    bool isUnlocked() const { return _isUnlocked; }
    // Marks the character unlocked once, its unlock not yet celebrated; a
    // second call changes nothing.
    void Unlock() {
        if (_isUnlocked) return;
        _isUnlocked = true;
        _unlockCelebrationState = UnlockCelebrationState::Pending;
    }
    UnlockCelebrationState unlockCelebrationState() const { return _unlockCelebrationState; }
    // The unlock was celebrated; nothing for a character not unlocked.
    void UnlockCelebrated() {
        if (_unlockCelebrationState == UnlockCelebrationState::Pending)
            _unlockCelebrationState = UnlockCelebrationState::Completed;
    }

private:
    bool _isUnlocked = false;
    UnlockCelebrationState _unlockCelebrationState = UnlockCelebrationState::Locked;
};

} // namespace Vellgate::Crew
