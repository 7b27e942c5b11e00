/*
 * Describes a zone and its list of sections to the type builder, naming both private members as
 * they are declared.
 */
#include "level/generation/ZoneSectionPerZone.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

void ZoneSectionPerZone::Reflect(Engine::TypeBuilder<ZoneSectionPerZone>& t) {
    t.Name("ZoneSectionPerZone")
        .Field("_zone", &ZoneSectionPerZone::_zone)
        .Field("_zoneSections", &ZoneSectionPerZone::_zoneSections);
}

} // namespace Vellgate::Level::Generation
