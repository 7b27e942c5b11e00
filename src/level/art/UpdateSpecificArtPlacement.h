#pragma once
// A spot for release art of one kind in a chunk or a menu. Init(zone) takes
// an object of its kind for the zone from the art provider and places it
// under the placement (none when the release has none: the art data has
// logged why); Despawn gives it back.

#include "engine/scene/Behaviour.h"
#include "level/art/ArtObjectType.h"
#include "level/generation/LevelZone.h"

#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

class IUpdateSpecificArtProvider;
class UpdateSpecificArtObject;

class UpdateSpecificArtPlacement : public Engine::Behaviour {
public:
    UpdateSpecificArtPlacement() = default;
    // Designer fields only: a copy holds no object yet.
    UpdateSpecificArtPlacement(const UpdateSpecificArtPlacement& other)
        : Engine::Behaviour(other), _type(other._type) {}

    static void InitializeType(std::function<IUpdateSpecificArtProvider*()> artProvider);

    virtual void Init(LevelZone zone);
    virtual void Despawn();
    UpdateSpecificArtObject* artObject() const { return _artObject; }

    ArtObjectType _type = ArtObjectType::MainToRooftopsPlatformBuilding;

    static void Reflect(Engine::TypeBuilder<UpdateSpecificArtPlacement>& t);
    static void ResetForTests() { _artProvider = nullptr; }

private:
    UpdateSpecificArtObject* _artObject = nullptr;
    static inline std::function<IUpdateSpecificArtProvider*()> _artProvider;
};

} // namespace Vellgate::Level::Art
