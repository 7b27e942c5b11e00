/*
 * Runs the life of a pooled art block. Creation collects the spawners and object groups below the
 * block once; each spawn then picks the visible groups and fills the spawners, and each despawn
 * empties them again. The collected lists are plain pointers into the block's own hierarchy and
 * are reused from one spawn to the next.
 */
#include "level/art/ArtblockChunk.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/WeightedEnableRandomObjectGroup.h"
#include "level/art/IPooledVFXSpawner.h"
#include "level/art/PooledSceneObjectSpawnerBase.h"

namespace Vellgate::Level::Art {

// Copies the same eight fields that Reflect lists; a new designer field belongs in both places.
ArtblockChunk::ArtblockChunk(const ArtblockChunk& other)
    : Core::Pools::PooledSceneObject(other), _world(other._world), _zones(other._zones), _sections(other._sections),
      _isRoad(other._isRoad), _size(other._size), _mirrorIfRight(other._mirrorIfRight),
      _specialType(other._specialType), _side(other._side) {}

void ArtblockChunk::InitializeType(std::function<bool()> highQualityGraphics) {
    _highQualityGraphics = std::move(highQualityGraphics);
}

// Asks the provider at each call, so a changed setting counts from the next spawn, though the
// effects given back in OnCreated stay off.
bool ArtblockChunk::HighQuality() { return _highQualityGraphics && _highQualityGraphics(); }

void ArtblockChunk::OnCreated() {
    InitPooledSceneObjects();
    _weightedRandomObjectGroups.clear();
    sceneObject()->GetComponentsInChildren(_weightedRandomObjectGroups, false);
    if (HighQuality()) return;
    // Below high quality the block's effects never show: their spawners
    // give their pooled effects back once, when the block is made.
    std::vector<IPooledVFXSpawner*> effects;
    sceneObject()->GetComponentsInChildren(effects, false);
    for (IPooledVFXSpawner* effect : effects) {
        effect->DisablePlay();
        effect->ReleaseEffect();
    }
}

void ArtblockChunk::OnSpawned() {
    // Must come before the spawning step, which skips spawners whose object is inactive in the
    // hierarchy; the groups picked here decide that.
    RandomizeContainedArt();
    SpawnPooledSceneObjects();
}

void ArtblockChunk::OnDespawned() { DespawnPooledSceneObjects(); }

void ArtblockChunk::AdjustForSide(Side activeSide) {
    Engine::Vector3 scale = transform()->localScale();
    // Writes 1 as well as -1, so a mirrored block reused on the left is turned back. Any other x
    // scale is overwritten; y and z are kept.
    scale.x = activeSide == Side::Right && _mirrorIfRight ? -1.0f : 1.0f;
    transform()->setLocalScale(scale);
}

void ArtblockChunk::RandomizeContainedArt() {
    const bool highQuality = HighQuality();
    for (Interactables::WeightedEnableRandomObjectGroup* group : _weightedRandomObjectGroups)
        group->Randomize(highQuality);
}

void ArtblockChunk::InitPooledSceneObjects() {
    _pooledSceneObjectSpawners.clear();
    // Inactive children are included, since a later Randomize may switch them on and their
    // spawners must be loaded by then.
    sceneObject()->GetComponentsInChildren(_pooledSceneObjectSpawners, true);
    for (PooledSceneObjectSpawnerBase* spawner : _pooledSceneObjectSpawners)
        spawner->Load();
}

void ArtblockChunk::SpawnPooledSceneObjects() {
    for (PooledSceneObjectSpawnerBase* spawner : _pooledSceneObjectSpawners)
        if (spawner->spawnWithChunk() && spawner->sceneObject()->activeInHierarchy()) spawner->Spawn();
}

void ArtblockChunk::DespawnPooledSceneObjects() {
    // Takes in the spawners that were skipped at spawn too, so Despawn has to cope with a spawner
    // that holds nothing.
    for (PooledSceneObjectSpawnerBase* spawner : _pooledSceneObjectSpawners)
        spawner->Despawn();
}

void ArtblockChunk::Reflect(Engine::TypeBuilder<ArtblockChunk>& t) {
    t.Name("ArtblockChunk")
        .Base<Core::Pools::PooledSceneObject>()
        .Field("_world", &ArtblockChunk::_world)
        .Field("_zones", &ArtblockChunk::_zones)
        .Field("_sections", &ArtblockChunk::_sections)
        .Field("_isRoad", &ArtblockChunk::_isRoad)
        .Field("_size", &ArtblockChunk::_size)
        .Field("_mirrorIfRight", &ArtblockChunk::_mirrorIfRight)
        .Field("_specialType", &ArtblockChunk::_specialType)
        .Field("_side", &ArtblockChunk::_side);
}

} // namespace Vellgate::Level::Art
