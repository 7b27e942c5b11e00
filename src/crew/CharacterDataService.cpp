#include "crew/CharacterDataService.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Crew {

CharacterData& CharacterDataService::Get(std::string_view id) {
    const auto found = _characters.find(id);
    if (found == _characters.end())
        throw Engine::ArgumentError("The given key '" + std::string(id) + "' was not present in the dictionary.", "id");
    return found->second;
}

CharacterData& CharacterDataService::Add(CharacterData character) {
    std::string id = character.id;
    return _characters.insert_or_assign(std::move(id), std::move(character)).first->second;
}

std::vector<CharacterData*> CharacterDataService::GetCharacters() {
    std::vector<CharacterData*> all;
    for (auto& [id, character] : _characters) all.push_back(&character);
    return all;
}

void CharacterDataService::Select(std::string_view id) {
    const bool another = _selected.id != id;
    _selected = Get(id);
    if (another) _selectedCharacterChanged.Publish();
}

void CharacterDataService::Reflect(Engine::TypeBuilder<CharacterDataService>& t) { t.Name("CharacterDataService").Implements<ICharacterDataService>(); }

} // namespace Vellgate::Crew
