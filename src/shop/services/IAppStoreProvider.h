#pragma once
// Which store the game sells through: the purchase service registers its
// products for it and names it on the contacting-store overlay.

namespace Vellgate::Shop::Services {

enum class AppStore { AndroidStore, IOSStore, Other };

class IAppStoreProvider {
public:
    virtual ~IAppStoreProvider() = default;
    virtual AppStore appStore() const = 0;
};

} // namespace Vellgate::Shop::Services
