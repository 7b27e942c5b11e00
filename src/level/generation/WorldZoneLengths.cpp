/*
 * Describes a world's zone-length record to the type builder, pairing each private member with its
 * own name as a string.
 */
#include "level/generation/WorldZoneLengths.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

void WorldZoneLengths::Reflect(Engine::TypeBuilder<WorldZoneLengths>& t) {
    t.Name("WorldZoneLengths")
        .Field("_world", &WorldZoneLengths::_world)
        .Field("_zoneLengths", &WorldZoneLengths::_zoneLengths);
}

} // namespace Vellgate::Level::Generation
