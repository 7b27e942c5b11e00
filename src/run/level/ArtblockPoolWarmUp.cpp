/*
 * Sizes the art-block, fill-routine, art and vehicle pools from one list of chunks. Each size
 * comes from LiveTrackCapacity with a different per-chunk count, where -1 marks a chunk to be left
 * out of that measure.
 */
#include "run/level/ArtblockPoolWarmUp.h"

#include "engine/scene/SceneObject.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/ArtblockGeneration.h"
#include "level/art/RoadArtPlacement.h"
#include "level/art/UpdateSpecificArtPlacement.h"
#include "level/art/UpdateSpecificVehicleData.h"
#include "level/art/UpdateSpecificVehicleSpawner.h"
#include "level/chunks/LevelChunk.h"
#include "run/level/LiveTrackCapacity.h"

namespace Vellgate::Run::Level {

namespace {

// Builds a new list at each call; only its size is used.
template <class T>
int Count(const Vellgate::Level::LevelChunk& chunk) {
    std::vector<T*> found;
    chunk.sceneObject()->GetComponentsInChildren(found, true);
    return static_cast<int>(found.size());
}

// -1 for none, so a chunk without the thing sets neither the density nor
// the longest chunk.
int NoneAsNegative(int count) { return count > 0 ? count : -1; }

} // namespace

int ArtblockPoolWarmUp::LiveArtSlots(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance) {
    return LiveTrackCapacity::Of(chunks, spawnDistance, [](const Vellgate::Level::LevelChunk& chunk) {
        const Vellgate::Level::Art::ArtblockContainer* container = chunk.artblockContainer();
        // Only a missing container gives -1. A container with no slots gives 0, so its chunk still
        // takes part in the measure.
        return container ? container->slotCount() : -1;
    });
}

void ArtblockPoolWarmUp::Warm(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance) {
    Vellgate::Level::Art::ArtblockGeneration* dressing = Vellgate::Level::Art::ArtblockContainer::artblockGeneration();
    // Returning here also skips the vehicles below, even when their data exists.
    if (!dressing) return;
    dressing->PreloadArtBlocks(LiveArtSlots(chunks, spawnDistance));
    dressing->PrimeFillRoutines(
        LiveTrackCapacity::Of(chunks, spawnDistance, [](const Vellgate::Level::LevelChunk& chunk) {
            // One for each chunk with a container, so the capacity comes out as a number of
            // dressed chunks rather than slots.
            return chunk.artblockContainer() ? 1 : -1;
        }));
    dressing->PreloadArt(LiveTrackCapacity::Of(chunks, spawnDistance, [](const Vellgate::Level::LevelChunk& chunk) {
        // The two counts are added before the test for none: 0 and 3 give 3, and only 0 and 0 give
        // -1. Testing each count separately would turn 0 and 3 into 2.
        return NoneAsNegative(Count<Vellgate::Level::Art::UpdateSpecificArtPlacement>(chunk) +
                              Count<Vellgate::Level::Art::RoadArtPlacement>(chunk));
    }));
    if (const Vellgate::Level::Art::UpdateSpecificVehicleData* vehicles =
            Vellgate::Level::Art::UpdateSpecificVehicleData::instance())
        vehicles->PreloadVehicles(
            LiveTrackCapacity::Of(chunks, spawnDistance, [](const Vellgate::Level::LevelChunk& chunk) {
                return NoneAsNegative(Count<Vellgate::Level::Art::UpdateSpecificVehicleSpawner>(chunk));
            }));
}

} // namespace Vellgate::Run::Level
