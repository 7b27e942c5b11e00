#include "level/art/ArtblockContainer.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Art {

Engine::Routine ArtblockContainer::Spawn(LevelWorld world, LevelZone zone, LevelZoneSection section) {
    (void)world;
    (void)zone;
    (void)section;
    co_return;
}

void ArtblockContainer::Reflect(Engine::TypeBuilder<ArtblockContainer>& t) {
    t.Name("ArtblockContainer").Base<Engine::Behaviour>();
}

} // namespace Vellgate::Level::Art
