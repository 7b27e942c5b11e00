#include "analytics/GameOverScreenAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void GameOverScreenAnalytics::Reflect(Engine::TypeBuilder<GameOverScreenAnalytics>& t) {
    t.Name("GameOverScreenAnalytics").Implements<IGameOverScreenAnalytics>();
}

} // namespace Vellgate::Analytics
