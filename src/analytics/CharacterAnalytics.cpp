#include "analytics/CharacterAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void CharacterAnalytics::Reflect(Engine::TypeBuilder<CharacterAnalytics>& t) {
    t.Name("CharacterAnalytics").Implements<ICharacterAnalytics>();
}

} // namespace Vellgate::Analytics
