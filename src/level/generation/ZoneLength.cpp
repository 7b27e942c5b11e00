/*
 * Describes a zone and its length range to the type builder, naming both private members.
 */
#include "level/generation/ZoneLength.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

void ZoneLength::Reflect(Engine::TypeBuilder<ZoneLength>& t) {
    t.Name("ZoneLength").Field("_zone", &ZoneLength::_zone).Field("_length", &ZoneLength::_length);
}

} // namespace Vellgate::Level::Generation
