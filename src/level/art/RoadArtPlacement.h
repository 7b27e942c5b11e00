#pragma once
// Road art of a chunk (track textures, trains). Least form: the chunk's
// calls; the road-art feature gives them their behaviour.

#include "engine/scene/Behaviour.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

class RoadArtPlacement : public Engine::Behaviour {
public:
    RoadArtPlacement() = default;
    RoadArtPlacement(const RoadArtPlacement&) = default;

    virtual void Init(LevelWorld world, LevelZone zone) {
        (void)world;
        (void)zone;
    }
    virtual void Despawn() {}

    static void Reflect(Engine::TypeBuilder<RoadArtPlacement>& t);
};

} // namespace Vellgate::Level::Art
