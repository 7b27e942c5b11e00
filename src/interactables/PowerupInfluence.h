#pragma once
// One designer row of an influence matrix: cell j set means this row's
// powerup influences the powerup of reference row j.

#include <cstdint>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

struct PowerupInfluence {
    std::vector<std::uint8_t> _powerupInfluences;

    static void Reflect(Engine::TypeBuilder<PowerupInfluence>& t);
};

} // namespace Vellgate::Interactables
