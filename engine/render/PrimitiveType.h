#pragma once

namespace Engine {

// The procedural meshes that stand in for art: unit sized, centred on the
// origin (a capsule is 1 wide and 2 tall along y; a quad is 1 x 1 in the
// xy plane facing -z, towards a camera looking along +z).
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cube = 3, Quad = 5 };

} // namespace Engine
