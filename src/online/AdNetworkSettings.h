#pragma once
// Placement ids and kill switch of the ad network SDK.

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct AdNetworkSettings {
    std::optional<std::string> placementIdTargeted;
    std::optional<std::string> placementIdContextual;
    std::optional<std::string> placementIdChild;
    bool killSwitch = false;

    static void Reflect(Engine::TypeBuilder<AdNetworkSettings>& t);
};

} // namespace Vellgate::Online
