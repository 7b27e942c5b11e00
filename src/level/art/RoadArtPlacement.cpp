#include "level/art/RoadArtPlacement.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Art {

void RoadArtPlacement::Reflect(Engine::TypeBuilder<RoadArtPlacement>& t) {
    t.Name("RoadArtPlacement").Base<Engine::Behaviour>();
}

} // namespace Vellgate::Level::Art
