#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The procedural meshes that stand in for art: unit sized, centred on the
// origin (a capsule is 1 wide and 2 tall along y; a quad is 1 x 1 in the
// xy plane facing -z, towards a camera looking along +z).
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cube = 3, Quad = 5 };

// The primitive content names ("Cube", "Sphere", "Capsule", "Quad"); none
// for any other name.
inline std::optional<PrimitiveType> PrimitiveNamed(std::string_view name) {
    if (name == "Cube") return PrimitiveType::Cube;
    if (name == "Sphere") return PrimitiveType::Sphere;
    if (name == "Capsule") return PrimitiveType::Capsule;
    if (name == "Quad") return PrimitiveType::Quad;
    return std::nullopt;
}

} // namespace Engine
