#pragma once
// The character data service. Least form: no characters yet, so the
// selected level is 0.
#include "crew/ICharacterDataService.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {

class CharacterDataService final : public ICharacterDataService {
public:
    int selectedCharacterLevel() const override { return 0; }

    static void Reflect(Engine::TypeBuilder<CharacterDataService>& t);
};

} // namespace Vellgate::Crew
