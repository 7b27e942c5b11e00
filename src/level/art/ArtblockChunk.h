#pragma once
// One art block: a pooled piece of scenery one or more slots long that the
// art-block dressing places beside the track, chosen by its world, zones,
// sections, side, size and its road, spanner and bridge kind. Pre-placed
// blocks of a chunk template get the same hooks from their chunk.
//
// OnCreated (once) loads the pooled spawners on or below it, keeps its
// active weighted object groups and, below high quality, has its active
// effect spawners (IPooledVFXSpawner) stop for good and give their effects
// back; OnSpawned picks the groups shown this time
// (high quality as the quality provider says) and spawns the spawners that
// spawn with their chunk; OnDespawned despawns them. AdjustForSide mirrors a
// block placed on the right when it asks for it.

#include "core/pools/PooledSceneObject.h"
#include "level/art/ArtblockSide.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

#include <functional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {
class WeightedEnableRandomObjectGroup;
}

namespace Vellgate::Level::Art {

class PooledSceneObjectSpawnerBase;

class ArtblockChunk : public Core::Pools::PooledSceneObject {
public:
    enum class SpecialChunkType : std::int32_t { None = 0, Spanner = 1, Bridge = 2 };

    ArtblockChunk() = default;
    // Designer fields only: a copy finds its own groups and spawners.
    ArtblockChunk(const ArtblockChunk& other);

    // The quality provider answers whether graphics are high quality; none
    // counts as not.
    static void InitializeType(std::function<bool()> highQualityGraphics);

    LevelWorld world() const { return _world; }
    LevelZone zones() const { return _zones; }
    LevelZoneSection sections() const { return _sections; }
    bool isRoad() const { return _isRoad; }
    Side side() const { return _side; }
    int size() const { return _size; }
    SpecialChunkType specialType() const { return _specialType; }

    void OnCreated() override;
    void OnSpawned() override;
    void OnDespawned() override;
    void AdjustForSide(Side activeSide);
    void RandomizeContainedArt();
    void InitPooledSceneObjects();
    void SpawnPooledSceneObjects();
    void DespawnPooledSceneObjects();

    LevelWorld _world = LevelWorld::Main;
    LevelZone _zones = LevelZone::None;
    LevelZoneSection _sections = LevelZoneSection::None;
    bool _isRoad = false;
    int _size = 1;
    bool _mirrorIfRight = false;
    SpecialChunkType _specialType = SpecialChunkType::None;
    Side _side = Side::Left | Side::Right;

    static void Reflect(Engine::TypeBuilder<ArtblockChunk>& t);
    // Tests only.
    static void ResetForTests() { _highQualityGraphics = nullptr; }

private:
    static bool HighQuality();

    std::vector<Interactables::WeightedEnableRandomObjectGroup*> _weightedRandomObjectGroups;
    std::vector<PooledSceneObjectSpawnerBase*> _pooledSceneObjectSpawners;
    static inline std::function<bool()> _highQualityGraphics;
};

template <class Builder>
void ReflectSpecialChunkType(Builder& t) {
    t.Name("ArtblockChunk.SpecialChunkType")
        .Value("None", ArtblockChunk::SpecialChunkType::None)
        .Value("Spanner", ArtblockChunk::SpecialChunkType::Spanner)
        .Value("Bridge", ArtblockChunk::SpecialChunkType::Bridge);
}

} // namespace Vellgate::Level::Art
