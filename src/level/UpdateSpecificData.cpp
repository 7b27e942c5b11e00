/*
 * Reflects the release data under its name, without base or fields.
 */
#include "level/UpdateSpecificData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level {

void UpdateSpecificData::Reflect(Engine::TypeBuilder<UpdateSpecificData>& t) { t.Name("UpdateSpecificData"); }

} // namespace Vellgate::Level
