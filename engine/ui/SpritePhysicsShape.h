#pragma once
// One outline of a sprite, as its content form stores it: points in units
// of 100 sprite pixels around the sprite's pivot.

#include "engine/base/Math.h"

#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

struct SpritePhysicsShape {
    std::vector<Vector2> points;

    static void Reflect(TypeBuilder<SpritePhysicsShape>& t);
};

} // namespace Engine
