#pragma once
// The analytics events of VaultAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IVaultAnalytics {
public:
    virtual ~IVaultAnalytics() = default;
};

} // namespace Vellgate::Analytics
