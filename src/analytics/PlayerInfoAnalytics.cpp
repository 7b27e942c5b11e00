#include "analytics/PlayerInfoAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void PlayerInfoAnalytics::Reflect(Engine::TypeBuilder<PlayerInfoAnalytics>& t) {
    t.Name("PlayerInfoAnalytics").Implements<IPlayerInfoAnalytics>();
}

} // namespace Vellgate::Analytics
