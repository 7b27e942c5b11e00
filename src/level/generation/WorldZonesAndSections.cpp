/*
 * Describes a world's list of zones and sections to the type builder, pairing each private member
 * with its own name as a string.
 */
#include "level/generation/WorldZonesAndSections.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

void WorldZonesAndSections::Reflect(Engine::TypeBuilder<WorldZonesAndSections>& t) {
    t.Name("WorldZonesAndSections")
        .Field("_world", &WorldZonesAndSections::_world)
        .Field("_zoneAndSections", &WorldZonesAndSections::_zoneAndSections);
}

} // namespace Vellgate::Level::Generation
