#pragma once
// One art block: a pooled piece of scenery dressing a chunk. Least form:
// the pool hooks the chunk calls on blocks placed in its template; the
// art-block dressing gives them their content.

#include "core/pools/PooledSceneObject.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

class ArtblockChunk : public Core::Pools::PooledSceneObject {
public:
    ArtblockChunk() = default;
    ArtblockChunk(const ArtblockChunk&) = default;

    static void Reflect(Engine::TypeBuilder<ArtblockChunk>& t);
};

} // namespace Vellgate::Level::Art
