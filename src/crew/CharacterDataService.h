#pragma once
// The character data service. Least form: no characters yet, so the
// selection is one unnamed character (empty id, level 0) whose run
// statistics are kept under the empty key.
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {

class CharacterDataService final : public ICharacterDataService {
public:
    int selectedCharacterLevel() const override { return _selected.level; }
    CharacterData& GetSelected() override { return _selected; }

    static void Reflect(Engine::TypeBuilder<CharacterDataService>& t);

private:
    CharacterData _selected;
};

} // namespace Vellgate::Crew
