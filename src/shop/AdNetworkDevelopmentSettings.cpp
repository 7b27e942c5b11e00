/*
 * Reads the ad developer settings from a data asset for development builds only, and names their
 * fields for reflection.
 */
#include "shop/AdNetworkDevelopmentSettings.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Shop {

AdNetworkDevelopmentSettings AdNetworkDevelopmentSettings::ForBuild(bool developmentBuild) {
    if (!developmentBuild) return {};
    // A release build returned above, so it never loads the asset. A missing one gives empty
    // fields.
    const auto asset = Engine::Resources::Load<AdNetworkDevelopmentSettings>(ResourcesPath);
    return asset ? *asset : AdNetworkDevelopmentSettings{};
}

void AdNetworkDevelopmentSettings::Reflect(Engine::TypeBuilder<AdNetworkDevelopmentSettings>& t) {
    t.Name("AdNetworkDevelopmentSettings")
        .Field("testDeviceIds", &AdNetworkDevelopmentSettings::testDeviceIds)
        .Field("testPlacementId", &AdNetworkDevelopmentSettings::testPlacementId);
}

} // namespace Vellgate::Shop
