#include "analytics/GoldRushChallengeAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void GoldRushChallengeAnalytics::Reflect(Engine::TypeBuilder<GoldRushChallengeAnalytics>& t) {
    t.Name("GoldRushChallengeAnalytics").Implements<IGoldRushChallengeAnalytics>();
}

} // namespace Vellgate::Analytics
