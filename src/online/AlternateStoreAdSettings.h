#pragma once
// Placement ids and kill switch of the alternative store's ad SDK.

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct AlternateStoreAdSettings {
    std::optional<std::string> placementIdAdult;
    std::optional<std::string> placementIdChild;
    bool killSwitch = false;

    // "placementIdAdult: {0} | placementIdChild: {1} | killSwitch: {2} ".
    std::string ToString() const;

    static void Reflect(Engine::TypeBuilder<AlternateStoreAdSettings>& t);
};

} // namespace Vellgate::Online
