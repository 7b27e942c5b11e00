#pragma once
// Art of a chunk that changes with the release (city). Least form: the
// chunk's calls; the release-art feature gives them their behaviour.

#include "engine/scene/Behaviour.h"
#include "level/generation/LevelZone.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

class UpdateSpecificArtPlacement : public Engine::Behaviour {
public:
    UpdateSpecificArtPlacement() = default;
    UpdateSpecificArtPlacement(const UpdateSpecificArtPlacement&) = default;

    virtual void Init(LevelZone zone) { (void)zone; }
    virtual void Despawn() {}

    static void Reflect(Engine::TypeBuilder<UpdateSpecificArtPlacement>& t);
};

} // namespace Vellgate::Level::Art
