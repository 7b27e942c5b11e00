#pragma once
// The crew's characters: every character and the selected one. Least
// form: the crew issue adds the characters and their data.

namespace Vellgate::Crew {

class ICharacterDataService {
public:
    virtual ~ICharacterDataService() = default;
    // The selected character's level; 0 while there are no characters.
    virtual int selectedCharacterLevel() const = 0;
};

} // namespace Vellgate::Crew
