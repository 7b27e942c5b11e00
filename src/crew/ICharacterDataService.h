#pragma once
// The crew's characters: every character and the selected one. Least
// form: the crew issue adds the characters and their data.

#include <string_view>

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
};

} // namespace Vellgate::Crew
