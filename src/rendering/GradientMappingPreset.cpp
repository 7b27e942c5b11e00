/*
 * Registers a preset's name and its three gradient indices with the reflection system, under the
 * names of the members that hold them.
 */
#include "rendering/GradientMappingPreset.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Rendering {

void GradientMappingPreset::Reflect(Engine::TypeBuilder<GradientMappingPreset>& t) {
    t.Name("GradientMappingPreset")
        .Field("_name", &GradientMappingPreset::_name)
        .Field("_gradientA", &GradientMappingPreset::_gradientA)
        .Field("_gradientB", &GradientMappingPreset::_gradientB)
        .Field("_gradientC", &GradientMappingPreset::_gradientC);
}

} // namespace Vellgate::Rendering
