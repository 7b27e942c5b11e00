#pragma once
// Receives a chunk's art blocks. Least form: the chunk's calls only; the
// art-block dressing fills it (until then Spawn ends at once and Despawn
// has nothing to give back).

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

class ArtblockContainer : public Engine::Behaviour {
public:
    ArtblockContainer() = default;
    ArtblockContainer(const ArtblockContainer&) = default;

    // Frame-stepped: places the blocks a few per frame.
    virtual Engine::Routine Spawn(LevelWorld world, LevelZone zone, LevelZoneSection section);
    virtual void Despawn() {}

    static void Reflect(Engine::TypeBuilder<ArtblockContainer>& t);
};

} // namespace Vellgate::Level::Art
