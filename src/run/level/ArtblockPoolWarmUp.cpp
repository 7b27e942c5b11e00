#include "run/level/ArtblockPoolWarmUp.h"

#include "level/art/ArtblockContainer.h"
#include "level/art/ArtblockGeneration.h"
#include "level/chunks/LevelChunk.h"
#include "run/level/LiveTrackCapacity.h"

namespace Vellgate::Run::Level {

int ArtblockPoolWarmUp::LiveArtSlots(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance) {
    return LiveTrackCapacity::Of(chunks, spawnDistance, [](const Vellgate::Level::LevelChunk& chunk) {
        const Vellgate::Level::Art::ArtblockContainer* container = chunk.artblockContainer();
        return container ? container->slotCount() : -1;
    });
}

void ArtblockPoolWarmUp::Warm(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance) {
    Vellgate::Level::Art::ArtblockGeneration* dressing = Vellgate::Level::Art::ArtblockContainer::artblockGeneration();
    if (!dressing) return;
    dressing->PreloadArtBlocks(LiveArtSlots(chunks, spawnDistance));
    dressing->PrimeFillRoutines(LiveTrackCapacity::Of(chunks, spawnDistance, [](const Vellgate::Level::LevelChunk& chunk) {
        return chunk.artblockContainer() ? 1 : -1;
    }));
}

} // namespace Vellgate::Run::Level
