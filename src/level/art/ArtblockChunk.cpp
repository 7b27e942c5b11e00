#include "level/art/ArtblockChunk.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Art {

void ArtblockChunk::Reflect(Engine::TypeBuilder<ArtblockChunk>& t) {
    t.Name("ArtblockChunk").Base<Core::Pools::PooledSceneObject>();
}

} // namespace Vellgate::Level::Art
