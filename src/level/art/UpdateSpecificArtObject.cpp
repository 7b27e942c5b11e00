/*
 * Registers the art object with reflection as a pooled scene object that adds no fields.
 */
#include "level/art/UpdateSpecificArtObject.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Art {

void UpdateSpecificArtObject::Reflect(Engine::TypeBuilder<UpdateSpecificArtObject>& t) {
    t.Name("UpdateSpecificArtObject").Base<Core::Pools::PooledSceneObject>();
}

} // namespace Vellgate::Level::Art
