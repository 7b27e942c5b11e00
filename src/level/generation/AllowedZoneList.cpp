/*
 * Describes the world and its zone list to the type builder, which reaches these private fields
 * through the static member Reflect.
 */
#include "level/generation/AllowedZoneList.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

void AllowedZoneList::Reflect(Engine::TypeBuilder<AllowedZoneList>& t) {
    t.Name("AllowedZoneList")
        .Field("_world", &AllowedZoneList::_world)
        .Field("_allowedZones", &AllowedZoneList::_allowedZones);
}

} // namespace Vellgate::Level::Generation
