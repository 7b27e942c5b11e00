#pragma once
// One art block of a release and its weight in the random choice (larger
// is more frequent; 0 is chosen only when every candidate weighs 0).

#include "engine/reflect/TypeBuilder.h"
#include "level/art/ArtblockChunk.h"

namespace Vellgate::Level::Art {

class ArtblockChunk;

struct ArtblockDataEntry {
    ArtblockDataEntry() = default;
    ArtblockDataEntry(ArtblockChunk* chunk, float rarity) : _artblockChunk(chunk), _rarity(rarity) {}

    ArtblockChunk* _artblockChunk = nullptr;
    float _rarity = 1.0f;

    static void Reflect(Engine::TypeBuilder<ArtblockDataEntry>& t) {
        t.Name("ArtblockDataEntry")
            .Field("_artblockChunk", &ArtblockDataEntry::_artblockChunk)
            .Field("_rarity", &ArtblockDataEntry::_rarity);
    }
};

} // namespace Vellgate::Level::Art
