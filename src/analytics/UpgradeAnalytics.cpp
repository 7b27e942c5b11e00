#include "analytics/UpgradeAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void UpgradeAnalytics::Reflect(Engine::TypeBuilder<UpgradeAnalytics>& t) { t.Name("UpgradeAnalytics").Implements<IUpgradeAnalytics>(); }

} // namespace Vellgate::Analytics
