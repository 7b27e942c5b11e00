#include "analytics/AdsTracker.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void AdsTracker::Reflect(Engine::TypeBuilder<AdsTracker>& t) { t.Name("AdsTracker").Implements<IAdAnalytics>(); }

} // namespace Vellgate::Analytics
