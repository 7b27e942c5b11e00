/*
 * Registers the range's two private fields with the type builder, each under its own member name.
 */
#include "level/generation/WorldLength.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

void WorldLength::Reflect(Engine::TypeBuilder<WorldLength>& t) {
    t.Name("WorldLength").Field("_lengthType", &WorldLength::_lengthType).Field("_length", &WorldLength::_length);
}

} // namespace Vellgate::Level::Generation
