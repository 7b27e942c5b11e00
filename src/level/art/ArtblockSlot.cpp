/*
 * Describes ArtblockSlot to the type system and repairs its link after cloning. Reflect lists the
 * stored fields; OnCloned runs on the copy.
 */
#include "level/art/ArtblockSlot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"

namespace Vellgate::Level::Art {

// The defaulted copy constructor leaves oppositeSlot at the original's neighbour, so it is mapped
// to the cloned one.
void ArtblockSlot::OnCloned(const Engine::CloneMap& map) { oppositeSlot = map.Map(oppositeSlot); }

void ArtblockSlot::Reflect(Engine::TypeBuilder<ArtblockSlot>& t) {
    t.Name("ArtblockSlot")
        .Base<Engine::Behaviour>()
        .Field("_preOccupied", &ArtblockSlot::_preOccupied)
        .Field("_allowBridge", &ArtblockSlot::_allowBridge)
        .Field("_allowRoad", &ArtblockSlot::_allowRoad)
        .Field("oppositeSlot", &ArtblockSlot::oppositeSlot)
        .Field("_side", &ArtblockSlot::_side);
}

} // namespace Vellgate::Level::Art
