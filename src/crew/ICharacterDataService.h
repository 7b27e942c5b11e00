#pragma once
// The one entry point to the crew characters: every character, in the
// store's order, and the runner selected for runs.
//
// Events (raised inside the call that caused them, sender the service):
// selectedCharacterChanged after Select stored another character;
// onCharacterLeveledUp after a character bought a level;
// onCharacterUnlocked after a character was unlocked.
//
// Fails: Get with an id that is no character is an ArgumentError for "id".

#include "crew/CharacterEventArgs.h"
#include "engine/base/Event.h"

#include <string_view>
#include <vector>

namespace Vellgate::Crew {

class CharacterData;

class ICharacterDataService {
public:
    virtual ~ICharacterDataService() = default;

    virtual Engine::EventView<const ICharacterDataService&, const SelectedCharacterChangedEventArgs&>
    selectedCharacterChanged() = 0;
    virtual Engine::EventView<const ICharacterDataService&, const CharacterLeveledUpEventArgs&>
    onCharacterLeveledUp() = 0;
    virtual Engine::EventView<const ICharacterDataService&, const CharacterUnlockedEventArgs&>
    onCharacterUnlocked() = 0;

    // Stores the character as the selected runner; nothing when it already is.
    virtual void Select(CharacterData& data) = 0;
    virtual CharacterData& Get(std::string_view characterId) = 0;
    // Whether an id names a crew character (Get throws for the others).
    virtual bool Has(std::string_view characterId) const = 0;
    // The saved selection, else the first unlocked character in store order.
    virtual CharacterData& GetSelected() = 0;
    // The character's id is the saved selection (false while none is saved).
    virtual bool IsCharacterSelected(const CharacterData& data) const = 0;
    // The id is GetSelected()'s.
    virtual bool IsCharacterSelected(std::string_view id) = 0;
    virtual const std::vector<CharacterData*>& GetCharacters() const = 0;
    // The selected character's level.
    virtual int selectedCharacterLevel() = 0;
};

} // namespace Vellgate::Crew
