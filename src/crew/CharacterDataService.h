#pragma once
// The character data service. Least form: the selection is one unnamed
// character (empty id, level 0) whose run statistics are kept under the
// empty key; characters added by Add are found by Get. The crew issue
// fills it from the characters' assets and the save.
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {

class CharacterDataService final : public ICharacterDataService {
public:
    int selectedCharacterLevel() const override { return _selected.level; }
    CharacterData& GetSelected() override { return _selected; }
    CharacterData& Get(std::string_view id) override;
    bool Has(std::string_view id) const override { return _characters.find(id) != _characters.end(); }
    std::vector<CharacterData*> GetCharacters() override;
    bool IsCharacterSelected(std::string_view id) const override { return _selected.id == id; }
    Engine::EventView<> onCharacterLeveledUp() override { return _characterLeveledUp.view(); }
    // What a character calls when it has levelled up.
    void InvokeCharacterLeveledUp() { _characterLeveledUp.Publish(); }
    Engine::EventView<> selectedCharacterChanged() override { return _selectedCharacterChanged.view(); }
    // Makes a character (added before) the selected runner; raises
    // selectedCharacterChanged when that is another runner.
    void Select(std::string_view id);
    // Adds a character under its id; a later one with the same id replaces it.
    CharacterData& Add(CharacterData character);

    static void Reflect(Engine::TypeBuilder<CharacterDataService>& t);

private:
    CharacterData _selected;
    std::map<std::string, CharacterData, std::less<>> _characters;
    Engine::Event<> _characterLeveledUp;
    Engine::Event<> _selectedCharacterChanged;
};

} // namespace Vellgate::Crew
