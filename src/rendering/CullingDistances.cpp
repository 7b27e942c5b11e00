/*
 * Registers only the list of overrides for reflection; the asset's name is not a reflected field.
 */
#include "rendering/CullingDistances.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Rendering {

void CullingDistances::Reflect(Engine::TypeBuilder<CullingDistances>& t) {
    t.Name("CullingDistances").Field("cullDistanceOverrides", &CullingDistances::cullDistanceOverrides);
}

} // namespace Vellgate::Rendering
