#pragma once
// The age gate's limit override (empty: the per-country table) and version.

#include <cstdint>
#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct AgeGateSettings {
    std::optional<std::int32_t> ageGateRestrictionThreshold;
    std::int32_t ageGateRestrictionVersion = 0;

    static void Reflect(Engine::TypeBuilder<AgeGateSettings>& t);
};

} // namespace Vellgate::Online
