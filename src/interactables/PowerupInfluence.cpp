/*
 * Registers the row's cell list with the type builder under the member's own name, leading
 * underscore included.
 */
#include "interactables/PowerupInfluence.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void PowerupInfluence::Reflect(Engine::TypeBuilder<PowerupInfluence>& t) {
    t.Name("PowerupInfluence").Field("_powerupInfluences", &PowerupInfluence::_powerupInfluences);
}

} // namespace Vellgate::Interactables
