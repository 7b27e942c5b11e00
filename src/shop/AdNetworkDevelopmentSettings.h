#pragma once
// The ad network's development configuration, one data asset
// ("Shop/AdNetworkDevelopment"): the developers' test devices (registered
// with the network's request configuration and its partner network) and
// the placement id used while test placements are on. Only development
// builds read it; a release build has none.
//
// ForBuild answers the asset for a development build (empty when it is
// missing) and an empty record otherwise. Fails: what loading a malformed
// asset throws.

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Shop {

struct AdNetworkDevelopmentSettings {
    static constexpr const char* ResourcesPath = "Shop/AdNetworkDevelopment";

    std::vector<std::string> testDeviceIds;
    std::string testPlacementId;

    static AdNetworkDevelopmentSettings ForBuild(bool developmentBuild);
    static void Reflect(Engine::TypeBuilder<AdNetworkDevelopmentSettings>& t);
};

} // namespace Vellgate::Shop
