#pragma once
// The crew's characters: every character and the selected one. Least
// form: the crew issue adds the characters and their data.

#include "engine/base/Event.h"

#include <string_view>
#include <vector>

namespace Vellgate::Crew {

class CharacterData;

class ICharacterDataService {
public:
    virtual ~ICharacterDataService() = default;
    // The selected character's level; 0 while there are no characters.
    virtual int selectedCharacterLevel() const = 0;
    // The saved selection, or the first character that qualifies.
    virtual CharacterData& GetSelected() = 0;
    // The character with that id. Fails: an unknown id is a KeyNotFoundError.
    virtual CharacterData& Get(std::string_view id) = 0;
    // Whether an id names a crew character (Get throws for the others).
    virtual bool Has(std::string_view id) const = 0;
    // Every crew character, in id order.
    virtual std::vector<CharacterData*> GetCharacters() = 0;
    virtual bool IsCharacterSelected(std::string_view id) const = 0;
    // Raised when a crew character levels up.
    virtual Engine::EventView<> onCharacterLeveledUp() = 0;
    // Raised when another runner is selected.
    virtual Engine::EventView<> selectedCharacterChanged() = 0;
};

} // namespace Vellgate::Crew
