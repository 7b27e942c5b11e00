#pragma once
// Graphics quality defaults the remote configuration may impose.

#include <cstdint>
#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct QualitySettingsData {
    std::optional<bool> highQualityGraphicsDefaultOverride;
    std::optional<std::int32_t> lowQualityDPITargetOverride;

    static void Reflect(Engine::TypeBuilder<QualitySettingsData>& t);
};

} // namespace Vellgate::Online
