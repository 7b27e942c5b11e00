#pragma once
// The Vault analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IVaultAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class VaultAnalytics final : public IVaultAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<VaultAnalytics>& t);
};

} // namespace Vellgate::Analytics
