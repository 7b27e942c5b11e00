#pragma once
// The root component of a release art or road art template: a pooled
// object whose hooks do nothing; Despawn deactivates it and puts it back
// into its pool.

#include "core/pools/PooledSceneObject.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

class UpdateSpecificArtObject : public Core::Pools::PooledSceneObject {
public:
    UpdateSpecificArtObject() = default;
    UpdateSpecificArtObject(const UpdateSpecificArtObject&) = default;

    static void Reflect(Engine::TypeBuilder<UpdateSpecificArtObject>& t);
};

} // namespace Vellgate::Level::Art
