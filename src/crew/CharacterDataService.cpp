#include "crew/CharacterDataService.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Crew {

void CharacterDataService::Reflect(Engine::TypeBuilder<CharacterDataService>& t) { t.Name("CharacterDataService").Implements<ICharacterDataService>(); }

} // namespace Vellgate::Crew
