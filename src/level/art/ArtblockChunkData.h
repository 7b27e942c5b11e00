#pragma once
// The art blocks of one release (data asset of the release bundle); the
// game reads only the list. The folders and their settings serve the
// editor's import of art blocks.

#include "engine/reflect/TypeBuilder.h"
#include "level/art/ArtblockDataList.h"
#include "level/art/ZoneFolderSettings.h"

#include <string>
#include <vector>

namespace Vellgate::Level::Art {

class ArtblockChunkData {
public:
    const std::vector<ArtblockDataEntry>& artblockDataEntries() const { return _artblockDataList._entries; }

    std::string _genericArtblockFolder;
    std::string _themedArtblockFolder;
    ZoneFolderSettings _genericZoneFolderSettings;
    ZoneFolderSettings _themedFolderSettings;
    ArtblockDataList _artblockDataList;

    static void Reflect(Engine::TypeBuilder<ArtblockChunkData>& t) {
        t.Name("ArtblockChunkData")
            .Field("_genericArtblockFolder", &ArtblockChunkData::_genericArtblockFolder)
            .Field("_themedArtblockFolder", &ArtblockChunkData::_themedArtblockFolder)
            .Field("_genericZoneFolderSettings", &ArtblockChunkData::_genericZoneFolderSettings)
            .Field("_themedFolderSettings", &ArtblockChunkData::_themedFolderSettings)
            .Field("_artblockDataList", &ArtblockChunkData::_artblockDataList);
    }
};

} // namespace Vellgate::Level::Art
