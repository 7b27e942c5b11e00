#pragma once
// The art blocks of one release (data asset of the release bundle); the
// game reads only the list. The editor's folder import settings are not
// part of the game.

#include "engine/reflect/TypeBuilder.h"
#include "level/art/ArtblockDataList.h"

#include <vector>

namespace Vellgate::Level::Art {

class ArtblockChunkData {
public:
    const std::vector<ArtblockDataEntry>& artblockDataEntries() const { return _artblockDataList._entries; }

    ArtblockDataList _artblockDataList;

    static void Reflect(Engine::TypeBuilder<ArtblockChunkData>& t) {
        t.Name("ArtblockChunkData").Field("_artblockDataList", &ArtblockChunkData::_artblockDataList);
    }
};

} // namespace Vellgate::Level::Art
