/*
 * Binds the four gradient fields to string names through the type builder; each string repeats its
 * member's name, so renaming a member means changing both.
 */
#include "rendering/SkylineSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Rendering {

void SkylineSettings::Reflect(Engine::TypeBuilder<SkylineSettings>& t) {
    t.Name("SkylineSettings")
        .Field("topColor", &SkylineSettings::topColor)
        .Field("bottomColor", &SkylineSettings::bottomColor)
        .Field("gradientTop", &SkylineSettings::gradientTop)
        .Field("gradientBottom", &SkylineSettings::gradientBottom);
}

} // namespace Vellgate::Rendering
