#pragma once
// The energy variant of the remote configuration.

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct EnergySettings {
    std::optional<std::int32_t> maxEnergy;
    std::optional<std::string> variantID;

    static void Reflect(Engine::TypeBuilder<EnergySettings>& t);
};

} // namespace Vellgate::Online
