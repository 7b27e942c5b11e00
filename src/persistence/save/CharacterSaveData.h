#pragma once
// Crew characters: selection, states, skins (user-data key "characterData"). Every member stays
// null until the character service sets it (the states are the crew's records).

#include "crew/CharacterState.h"
#include "engine/base/OrderedMap.h"

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct CharacterSaveData {
    std::optional<std::string> selected;
    std::optional<Engine::OrderedMap<std::string, Crew::CharacterState>> characters;
    std::optional<Engine::OrderedMap<std::string, std::string>> selectedSkins;

    static void Reflect(Engine::TypeBuilder<CharacterSaveData>& t);
};

} // namespace Vellgate::Persistence::Save
