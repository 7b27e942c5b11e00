/*
 * Registers the three members of a disallowed zone change for reflection.
 */
#include "level/generation/DisallowedZoneTransition.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

void DisallowedZoneTransition::Reflect(Engine::TypeBuilder<DisallowedZoneTransition>& t) {
    // The strings are separate from the members: renaming a member leaves its registered name as
    // it was.
    t.Name("DisallowedZoneTransition")
        .Field("_world", &DisallowedZoneTransition::_world)
        .Field("_fromZone", &DisallowedZoneTransition::_fromZone)
        .Field("_toZone", &DisallowedZoneTransition::_toZone);
}

} // namespace Vellgate::Level::Generation
