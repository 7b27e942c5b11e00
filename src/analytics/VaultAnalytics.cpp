#include "analytics/VaultAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void VaultAnalytics::Reflect(Engine::TypeBuilder<VaultAnalytics>& t) {
    t.Name("VaultAnalytics").Implements<IVaultAnalytics>();
}

} // namespace Vellgate::Analytics
