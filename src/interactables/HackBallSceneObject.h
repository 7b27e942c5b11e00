#pragma once
// The hack ball of the hack-ball mode in its least form: a pooled scene
// object kept in a typed pool (PoolFactory::GetTypedPool<HackBallSceneObject>).

#include "core/pools/PooledSceneObject.h"

namespace Vellgate::Interactables {

class HackBallSceneObject : public Core::Pools::PooledSceneObject {
public:
    HackBallSceneObject() = default;
    HackBallSceneObject(const HackBallSceneObject& other) = default;
};

} // namespace Vellgate::Interactables
