/*
 * Registers the five values of a fog look with the reflection system, each under the same name as
 * its member.
 */
#include "rendering/FogSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Rendering {

void FogSettings::Reflect(Engine::TypeBuilder<FogSettings>& t) {
    t.Name("FogSettings")
        .Field("fogColor", &FogSettings::fogColor)
        .Field("fogStart", &FogSettings::fogStart)
        .Field("fogEnd", &FogSettings::fogEnd)
        .Field("heightFogStart", &FogSettings::heightFogStart)
        .Field("heightFogEnd", &FogSettings::heightFogEnd);
}

} // namespace Vellgate::Rendering
