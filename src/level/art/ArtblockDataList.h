#pragma once
// The art blocks of a release in data order.

#include "engine/reflect/TypeBuilder.h"
#include "level/art/ArtblockDataEntry.h"

#include <vector>

namespace Vellgate::Level::Art {

struct ArtblockDataList {
    std::vector<ArtblockDataEntry> _entries;

    static void Reflect(Engine::TypeBuilder<ArtblockDataList>& t) {
        t.Name("ArtblockDataList").Field("_entries", &ArtblockDataList::_entries);
    }
};

} // namespace Vellgate::Level::Art
