#pragma once
// The save's character record as the crew reads and changes it: the
// selected character's id (none until a first selection), each
// character's state by id, and each character's selected skin id. The
// maps are absent until the character service creates them. Reads and
// writes go to the in-memory record; the save game's next write stores
// them. Persistence::Save::ChangeableCharacterSaveData implements it.

#include "crew/CharacterState.h"
#include "engine/base/OrderedMap.h"

#include <optional>
#include <string>

namespace Vellgate::Crew {

class ICharacterSaveData {
public:
    using States = Engine::OrderedMap<std::string, CharacterState>;
    using SelectedSkins = Engine::OrderedMap<std::string, std::string>;

    virtual ~ICharacterSaveData() = default;
    virtual const std::optional<std::string>& selected() const = 0;
    virtual void setSelected(std::optional<std::string> value) = 0;
    virtual std::optional<States>& characters() = 0;
    virtual void setCharacters(std::optional<States> value) = 0;
    virtual std::optional<SelectedSkins>& selectedSkins() = 0;
    virtual void setSelectedSkins(std::optional<SelectedSkins> value) = 0;
};

} // namespace Vellgate::Crew
