#include "analytics/SinglePlayerLeaderboardAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void SinglePlayerLeaderboardAnalytics::Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardAnalytics>& t) {
    t.Name("SinglePlayerLeaderboardAnalytics").Implements<ISinglePlayerLeaderboardAnalytics>();
}

} // namespace Vellgate::Analytics
