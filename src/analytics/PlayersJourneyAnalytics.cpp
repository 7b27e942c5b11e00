#include "analytics/PlayersJourneyAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void PlayersJourneyAnalytics::Reflect(Engine::TypeBuilder<PlayersJourneyAnalytics>& t) {
    t.Name("PlayersJourneyAnalytics").Implements<IPlayersJourneyAnalytics>();
}

} // namespace Vellgate::Analytics
