/*
 * Registers the templates and their flags as two separate fields, so their lengths may differ
 * until chunksSelectedForUse() pads the flags.
 */
#include "level/generation/LevelChunkList.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/chunks/LevelChunk.h"

namespace Vellgate::Level::Generation {

void LevelChunkList::Reflect(Engine::TypeBuilder<LevelChunkList>& t) {
    t.Name("LevelChunkList")
        .Field("_levelChunks", &LevelChunkList::_levelChunks)
        .Field("_chunksSelectedForUse", &LevelChunkList::_chunksSelectedForUse);
}

} // namespace Vellgate::Level::Generation
