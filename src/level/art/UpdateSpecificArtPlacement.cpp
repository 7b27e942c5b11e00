#include "level/art/UpdateSpecificArtPlacement.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Art {

void UpdateSpecificArtPlacement::Reflect(Engine::TypeBuilder<UpdateSpecificArtPlacement>& t) {
    t.Name("UpdateSpecificArtPlacement").Base<Engine::Behaviour>();
}

} // namespace Vellgate::Level::Art
