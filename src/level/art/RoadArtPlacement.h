#pragma once
// A spot in a chunk template for road art of one pattern. Init (when the
// chunk is set up) takes an object for the chunk's world and zone, or the
// overriding world or zone when one is set to a value of at least 1, from
// the art provider and places it under the placement; Despawn gives it
// back. Without a provider, or without matching road art, it stays empty.

#include "engine/scene/Behaviour.h"
#include "level/art/RoadArtType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

class IUpdateSpecificArtProvider;
class UpdateSpecificArtObject;

class RoadArtPlacement : public Engine::Behaviour {
public:
    RoadArtPlacement() = default;
    // Designer fields only: a copy holds no object yet.
    RoadArtPlacement(const RoadArtPlacement& other);

    static void InitializeType(std::function<IUpdateSpecificArtProvider*()> artProvider);

    virtual void Init(LevelWorld chunkWorld, LevelZone chunkZone);
    virtual void Despawn();
    UpdateSpecificArtObject* roadArtObject() const { return _roadArtObject; }

    RoadArtType _type = RoadArtType::None;
    bool _overrideWorld = false;
    LevelWorld _overrideWorldValue = LevelWorld::None;
    bool _overrideZone = false;
    LevelZone _overrideZoneValue = LevelZone::None;

    static void Reflect(Engine::TypeBuilder<RoadArtPlacement>& t);
    static void ResetForTests() { _artProvider = nullptr; }

private:
    UpdateSpecificArtObject* _roadArtObject = nullptr;
    static inline std::function<IUpdateSpecificArtProvider*()> _artProvider;
};

} // namespace Vellgate::Level::Art
