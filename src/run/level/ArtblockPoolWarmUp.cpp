#include "run/level/ArtblockPoolWarmUp.h"

#include "level/art/ArtblockContainer.h"
#include "level/art/ArtblockGeneration.h"
#include "level/chunks/LevelChunk.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Run::Level {

int ArtblockPoolWarmUp::LiveArtSlots(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance) {
    float longest = 0.0f, density = 0.0f;
    for (const Vellgate::Level::LevelChunk* chunk : chunks) {
        const Vellgate::Level::Art::ArtblockContainer* container = chunk ? chunk->artblockContainer() : nullptr;
        if (!container) continue;
        const float length = chunk->length();
        if (!(length > 0.0f)) continue;
        longest = std::max(longest, length);
        density = std::max(density, static_cast<float>(container->slotCount()) / length);
    }
    return static_cast<int>(std::ceil(density * (std::max(0.0f, spawnDistance) + 4.0f * longest)));
}

void ArtblockPoolWarmUp::Warm(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance) {
    if (Vellgate::Level::Art::ArtblockGeneration* dressing = Vellgate::Level::Art::ArtblockContainer::artblockGeneration())
        dressing->PreloadArtBlocks(LiveArtSlots(chunks, spawnDistance));
}

} // namespace Vellgate::Run::Level
