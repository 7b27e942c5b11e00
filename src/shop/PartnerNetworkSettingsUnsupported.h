#pragma once
// The partner network's settings where its SDK does not exist (this
// platform): both calls do nothing.

#include "shop/IPartnerNetworkSettings.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Shop {

class PartnerNetworkSettingsUnsupported final : public IPartnerNetworkSettings {
public:
    void AddTestDevice(const std::string& deviceId) override { (void)deviceId; }
    void SetAdvertiserTrackingEnabled(bool advertiserTrackingEnabled) override { (void)advertiserTrackingEnabled; }
    static void Reflect(Engine::TypeBuilder<PartnerNetworkSettingsUnsupported>& t);
};

} // namespace Vellgate::Shop
