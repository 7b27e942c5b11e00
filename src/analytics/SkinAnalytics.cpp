#include "analytics/SkinAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void SkinAnalytics::Reflect(Engine::TypeBuilder<SkinAnalytics>& t) { t.Name("SkinAnalytics").Implements<ISkinAnalytics>(); }

} // namespace Vellgate::Analytics
