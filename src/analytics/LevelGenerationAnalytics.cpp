#include "analytics/LevelGenerationAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void LevelGenerationAnalytics::Reflect(Engine::TypeBuilder<LevelGenerationAnalytics>& t) { t.Name("LevelGenerationAnalytics").Implements<ILevelGenerationAnalytics>(); }

} // namespace Vellgate::Analytics
