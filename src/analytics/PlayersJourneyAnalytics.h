#pragma once
// The PlayersJourney analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IPlayersJourneyAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class PlayersJourneyAnalytics final : public IPlayersJourneyAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<PlayersJourneyAnalytics>& t);
};

} // namespace Vellgate::Analytics
