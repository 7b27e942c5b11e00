#pragma once
// The settings of the partner ad network that the ad network mediates:
// test devices and advertiser tracking.

#include <string>

namespace Vellgate::Shop {

class IPartnerNetworkSettings {
public:
    virtual ~IPartnerNetworkSettings() = default;
    virtual void AddTestDevice(const std::string& deviceId) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool advertiserTrackingEnabled) = 0;
};

} // namespace Vellgate::Shop
